// Hardware and software capabilities.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HardwareCapability.h"
#include "RecordTestSupport.h"
#include "SoftwareCapability.h"

using namespace rt;

namespace {
// Twelve count attributes in the order the record writes them; capabilityElement emits them in
// this order, each with the value 1.
const char* const kCapabilityInts[] = {"ChannelNum",  "AudioInNum",    "SoundChannelType", "AudioOutNum",
                                       "AlarmInNum",  "AlarmOutNum",   "RS485Num",         "RS232Num",
                                       "WireNetworkNum", "USBNum",     "SDNum",            "HardDiskNum"};
// Six switch attributes, written after the counts; in capabilityElement only WiFiEnable takes the
// caller's text and the rest are "true".
const char* const kCapabilityBools[] = {"WiFiEnable", "POEEnable", "IREnable",
                                        "PIREnable",  "BNCEnable", "InternalPTZEnable"};

// A HardwareCapability with every count set to its row number and every
// switch on.
HardwareCapability capabilityNumbered()
{
    HardwareCapability r;
    // Each count gets its position in the written order, ChannelNum 1 through HardDiskNum 12, so
    // an attribute written from or read into the wrong field shows up as a wrong number in the
    // expected text.
    r.setChannelNum(1);
    r.setAudioInNum(2);
    r.setSoundChannelType(3);
    r.setAudioOutNum(4);
    r.setAlarmInNum(5);
    r.setAlarmOutNum(6);
    r.setRS485Num(7);
    r.setRS232Num(8);
    r.setWireNetworkNum(9);
    r.setUSBNum(10);
    r.setSDNum(11);
    r.setHardDiskNum(12);
    r.setWiFiEnable(true);
    r.setPOEEnable(true);
    r.setIREnable(true);
    r.setPIREnable(true);
    r.setBNCEnable(true);
    r.setInternalPTZEnable(true);
    return r;
}

// Every attribute present; WiFiEnable with the given text.
std::string capabilityElement(const char* wifi)
{
    // The result has no trailing newline; read input does not need one, unlike the written text
    // the write cases compare against.
    std::string text = "<HardwareCapability";
    for (const char* name : kCapabilityInts)
        text += std::string(" ") + name + "=\"1\"";
    for (const char* name : kCapabilityBools)
        text += std::string(" ") + name + "=\"" + (std::string(name) == "WiFiEnable" ? wifi : "true") + "\"";
    return text + " />";
}
} // namespace

TEST(Capabilities, EdgeCases)
{
    // The expected text is one self-closing element with all eighteen attributes, counts before
    // switches, ending in a newline.
    runWriteCases<HardwareCapability>({
        {"eighteen attributes in order", capabilityNumbered,
         "<HardwareCapability ChannelNum=\"1\" AudioInNum=\"2\" SoundChannelType=\"3\" AudioOutNum=\"4\" "
         "AlarmInNum=\"5\" AlarmOutNum=\"6\" RS485Num=\"7\" RS232Num=\"8\" WireNetworkNum=\"9\" USBNum=\"10\" "
         "SDNum=\"11\" HardDiskNum=\"12\" WiFiEnable=\"true\" POEEnable=\"true\" IREnable=\"true\" "
         "PIREnable=\"true\" BNCEnable=\"true\" InternalPTZEnable=\"true\" />\n"},
    });
    // Unset counts are written as 0, and the function list is always a child element: self-closing
    // when empty, otherwise one SupportFunction item per number in list order, with -1 written
    // with its sign.
    runWriteCases<SoftwareCapability>({
        {"no functions: an empty list child", [] { return SoftwareCapability(); },
         "<SoftwareCapability LoginUserMaxNum=\"0\" PreviewMaxNum=\"0\" PlaybackMaxNum=\"0\">\n"
         "\t<SupportFunctionList />\n</SoftwareCapability>\n"},
        {"functions as SupportFunction items",
         [] {
             SoftwareCapability r;
             r.setLoginUserMaxNum(32);
             r.setSupportFunctionList({3, -1});
             return r;
         },
         "<SoftwareCapability LoginUserMaxNum=\"32\" PreviewMaxNum=\"0\" PlaybackMaxNum=\"0\">\n"
         "\t<SupportFunctionList>\n\t\t<SupportFunction SupportFunction=\"3\" />\n"
         "\t\t<SupportFunction SupportFunction=\"-1\" />\n\t</SupportFunctionList>\n</SoftwareCapability>\n"},
    });

    // Expected printed text when every attribute is missing: one line per attribute in write
    // order, twelve naming parseDomainXmlNode for the counts and six naming getProperty for the
    // switches, each with a space before its newline, compared exactly.
    const std::string allMissing =
        "HardwareCapabilityXml::parseDomainXmlNode get ChannelNum failed \n"
        "HardwareCapabilityXml::parseDomainXmlNode get AudioInNum failed \n"
        "HardwareCapabilityXml::parseDomainXmlNode get SoundChannelType failed \n"
        "HardwareCapabilityXml::parseDomainXmlNode get AudioOutNum failed \n"
        "HardwareCapabilityXml::parseDomainXmlNode get AlarmInNum failed \n"
        "HardwareCapabilityXml::parseDomainXmlNode get AlarmOutNum failed \n"
        "HardwareCapabilityXml::parseDomainXmlNode get RS485Num failed \n"
        "HardwareCapabilityXml::parseDomainXmlNode get RS232Num failed \n"
        "HardwareCapabilityXml::parseDomainXmlNode get WireNetworkNum failed \n"
        "HardwareCapabilityXml::parseDomainXmlNode get USBNum failed \n"
        "HardwareCapabilityXml::parseDomainXmlNode get SDNum failed \n"
        "HardwareCapabilityXml::parseDomainXmlNode get HardDiskNum failed \n"
        "getProperty get WiFiEnable failed \n"
        "getProperty get POEEnable failed \n"
        "getProperty get IREnable failed \n"
        "getProperty get PIREnable failed \n"
        "getProperty get BNCEnable failed \n"
        "getProperty get InternalPTZEnable failed \n";
    // Presets the record to the numbered values, so a check that equals a default record proves
    // the read reset every field rather than leaving the old values in place.
    const auto held = [](HardwareCapability& r) { r = capabilityNumbered(); };
    // Each case gives a name, a preset (empty braces for none), input text, the expected outcome,
    // a check and optionally the expected printed lines; cases without those lines expect nothing
    // printed, which is how the unrecognised "yes" is shown to pass silently.
    runReadCases<HardwareCapability>({
        {"empty element: eighteen lines, every field 0 or false", held, "<HardwareCapability />", true,
         [](const HardwareCapability& r) { EXPECT_EQ(written(r), written(HardwareCapability())); }, allMissing},
        {"\"yes\" is false, without a line", held, capabilityElement("yes"), true,
         [](const HardwareCapability& r) {
             EXPECT_FALSE(r.getWiFiEnable());
             EXPECT_TRUE(r.getPOEEnable());
             EXPECT_EQ(r.getHardDiskNum(), 1);
         }},
        {"\"TRUE\" is true", {}, capabilityElement("TRUE"), true,
         [](const HardwareCapability& r) { EXPECT_TRUE(r.getWiFiEnable()); }},
        {"written values read back", {}, written(capabilityNumbered()), true,
         [](const HardwareCapability& r) { EXPECT_EQ(written(r), written(capabilityNumbered())); }},
    });
    // Each written element ends in a newline, so the list text is the open tag, a tab before each
    // item and the close tag, with the default record first as in the vector.
    EXPECT_EQ(writtenList(std::vector<HardwareCapability>{HardwareCapability(), capabilityNumbered()},
                          "HardwareCapabilityList"),
              "<HardwareCapabilityList>\n\t" + written(HardwareCapability()) + "\t" +
                  written(capabilityNumbered()) + "</HardwareCapabilityList>\n");

    // Preset with two functions and PreviewMaxNum 16, so the checks can tell a kept list from a
    // replaced one and see a missing count reset to 0.
    const auto functions = [](SoftwareCapability& r) {
        r.setSupportFunctionList({1, 2});
        r.setPreviewMaxNum(16);
    };
    // The list survives when the input has no usable items, while PreviewMaxNum drops to 0 because
    // its attribute is missing.
    const auto keptFunctions = [](const SoftwareCapability& r) {
        EXPECT_EQ(r.getSupportFunctionList(), (std::vector<int32_t>{1, 2}));
        EXPECT_EQ(r.getPreviewMaxNum(), 0);
    };
    // Unlike DeviceMcuInfo and UserDefineParam, only SupportFunction children carrying the
    // attribute become items here; in the first case <SupportFunction /> and <Other .../> are
    // skipped, giving {3, 7} in document order in place of {1, 2}.
    runReadCases<SoftwareCapability>({
        {"items without the attribute and of other tags add nothing", functions,
         "<SoftwareCapability PlaybackMaxNum=\"4\"><SupportFunctionList><SupportFunction SupportFunction=\"3\" />"
         "<SupportFunction /><Other SupportFunction=\"5\" /><SupportFunction SupportFunction=\"7\" />"
         "</SupportFunctionList></SoftwareCapability>",
         true,
         [](const SoftwareCapability& r) {
             EXPECT_EQ(r.getSupportFunctionList(), (std::vector<int32_t>{3, 7}));
             EXPECT_EQ(r.getPlaybackMaxNum(), 4);
             EXPECT_EQ(r.getPreviewMaxNum(), 0);
         }},
        {"no list child keeps the functions; missing numbers are 0", functions, "<SoftwareCapability />", true,
         keptFunctions},
        {"a list child without items keeps them", functions,
         "<SoftwareCapability><SupportFunctionList><Other SupportFunction=\"9\" /></SupportFunctionList>"
         "</SoftwareCapability>",
         true, keptFunctions},
    });
}
