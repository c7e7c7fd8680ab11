// The search tool's settings file over arbitrary bytes. A settings file is
// outside input: the reader takes it as UTF-8 when it is valid UTF-8 and
// converts it from GBK otherwise, so each input is read as it comes (either
// road) and again after the conversion (the UTF-8 road). Then come the
// lookups the tool makes, with its length cuts, and lookups by the section
// and key names the text itself holds. The conversion must give valid UTF-8
// that converts to itself, and a cut value must hold no more characters than
// the cut allows.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "IniFile.h"

namespace {

constexpr std::size_t kUITextChars = 255;
constexpr std::size_t kDefaultValueChars = 511;

const char* const kUIKeys[] = {
    "AppCaption", "msg_motifySuccess", "msg_DeviceIPNull", "msg_DeviceSubnetMaskNull", "label_Note",
    "button_Start", "button_Stop", "Tab_MuticastSearch", "Tab_ActiveSearch", "listctrl_DeviceID",
};
const char* const kDefaultKeys[] = {"SubnetMask", "Gateway", "PrimaryDNSIp", "SpareDNSIp", "UserName", "Password"};

std::size_t utf8Chars(const std::string& s)
{
    std::size_t n = 0;
    for (const char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++n;
    return n;
}

void check(bool holds)
{
    if (!holds)
        __builtin_trap();
}

void readAsTheToolDoes(const IniFile& ini, const std::vector<std::string>& sections,
                       const std::vector<std::string>& keys)
{
    const int language = ini.getInt("LANGUAGE", "language", 1);
    const std::string ui = "UI_" + std::to_string(language);
    for (const char* key : kUIKeys)
        check(utf8Chars(ini.getString(ui, key, "", kUITextChars)) <= kUITextChars);
    for (const char* key : kDefaultKeys)
        check(utf8Chars(ini.getString("DEFAULT", key, "", kDefaultValueChars)) <= kDefaultValueChars);
    ini.getString("LOGO", "isSupport", "", kDefaultValueChars);
    for (const auto& section : sections) {
        for (const auto& key : keys) {
            ini.value(section, key);
            ini.getInt(section, key, -1);
            check(utf8Chars(ini.getString(section, key, "", 7)) <= 7);
        }
    }
}

// Section and key names as the text writes them: "[name]" and "name=" at the
// start of a line (a few of each, so that one input stays cheap).
void namesOf(const std::string& text, std::vector<std::string>& sections, std::vector<std::string>& keys)
{
    constexpr std::size_t kMaxNames = 8;
    std::size_t start = 0;
    while (start < text.size() && (sections.size() < kMaxNames || keys.size() < kMaxNames)) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(start, end - start);
        if (!line.empty() && line[0] == '[' && sections.size() < kMaxNames)
            sections.push_back(line.substr(1, line.find(']') == std::string::npos ? std::string::npos
                                                                                  : line.find(']') - 1));
        else if (line.find('=') != std::string::npos && keys.size() < kMaxNames)
            keys.push_back(line.substr(0, line.find('=')));
        start = end + 1;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A settings file is small; larger inputs add time, not cases.
    if (size > 64 * 1024)
        return 0;
    const std::string raw(reinterpret_cast<const char*>(data), size);

    std::vector<std::string> sections;
    std::vector<std::string> keys;
    namesOf(raw, sections, keys);

    IniFile asItComes;
    asItComes.loadText(raw);
    readAsTheToolDoes(asItComes, sections, keys);

    const std::string converted = IniFile::toUtf8(raw);
    check(IniFile::toUtf8(converted) == converted);
    IniFile asUtf8;
    asUtf8.loadText(converted);
    readAsTheToolDoes(asUtf8, sections, keys);
    return 0;
}
