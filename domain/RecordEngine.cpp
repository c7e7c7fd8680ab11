// Non-template parts of the record engine: attribute texts and messages.

#include <cstdio>
#include <string>

#include "LogPrint.h"
#include "RecordImpl.h"
#include "DomainXmlAccess.h"
#include "DomainXmlText.h"

namespace kv::rec::io
{
void writeInt(TiXmlElement& element, const char* name, std::int64_t value)
{
    xml::setProperty(element, name, value);
}

void writeBool(TiXmlElement& element, const char* name, bool value)
{
    xml::setProperty(element, name, value);
}

void writeText(TiXmlElement& element, const char* name, const char* value)
{
    xml::setProperty(element, name, value);
}

void writeText(TiXmlElement& element, const char* name, const std::string& value)
{
    xml::setProperty(element, name, value);
}

void writeDouble(TiXmlElement& element, const char* name, double value)
{
    xml::setProperty(element, name, value);
}

// Values are joined with commas and no spaces, so {1, -2, 30} gives "1,-2,30". An empty vector
// still writes the attribute, with empty text. formatInt64's return is the number of characters
// taken from the buffer.
void writeCsv(TiXmlElement& element, const char* name, const std::vector<std::int32_t>& values)
{
    std::string text;
    char buffer[xmltext::kIntTextMax];
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i != 0)
            text += ',';
        text.append(buffer, static_cast<std::size_t>(xmltext::formatInt64(values[i], buffer)));
    }
    element.SetAttribute(name, text.c_str());
}

void readCsv(const char* text, std::vector<std::int32_t>& values)
{
    // The vector is cleared first, so a null or empty text leaves it empty instead of keeping old
    // values.
    values.clear();
    if (text == nullptr || *text == '\0')
        return;
    // n commas give n + 1 pieces, empty pieces included; each piece reads as
    // its leading number (0 when it has none).
    const char* piece = text;
    for (;;) {
        const char* comma = piece;
        while (*comma != '\0' && *comma != ',')
            ++comma;
        // For "4,,7" the pieces read as 4, 0 and 7. A trailing comma, as in "4,", adds a final 0.
        values.push_back(xmltext::parseInt32(piece));  // stops at the comma
        if (*comma == '\0')
            break;
        piece = comma + 1;
    }
}

namespace
{
void emit(const Settings& s, const std::string& text)
{
    // With trace on, the text goes to the log at the settings' level and file, using an empty file
    // name when none is set. Otherwise it goes to standard output.
    if (s.trace == Tri::Yes)
        logPrint(s.traceLevel, s.traceFile != nullptr ? s.traceFile : "", "%s", text.c_str());
    else
        std::fputs(text.c_str(), stdout);
}

bool isUpper(char c)
{
    return c >= 'A' && c <= 'Z';
}
bool isLower(char c)
{
    return c >= 'a' && c <= 'z';
}

// "PrivilegeList" -> "PRIVILEGE_LIST", "OSDInfoList" -> "OSD_INFO_LIST":
// capitals, with an underscore before a capital that follows a lower-case
// letter or a digit, and before a capital that ends an acronym (it follows a
// capital and precedes a lower-case letter).
std::string capitalsOf(const char* tag)
{
    // For "OSDInfoList", 'S' and 'D' get no underscore because the next letter is a capital. 'I'
    // does, because it follows 'D' and precedes 'n'. 'L' does, because it follows 'o'.
    std::string out;
    for (const char* p = tag; *p != '\0'; ++p) {
        const char c = *p;
        if (isUpper(c) && p != tag) {
            const char prev = p[-1];
            if (isLower(prev) || (prev >= '0' && prev <= '9') || (isUpper(prev) && isLower(p[1])))
                out += '_';
        }
        out += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return out;
}
} // namespace

void attributeMissing(const Settings& s, const char* mapperName, const char* attribute)
{
    // When msgName is set, it replaces the attribute's name in both the Short and the Named
    // message.
    const char* name = s.msgName != nullptr ? s.msgName : attribute;
    switch (s.msg) {
    case Msg::Short:
        emit(s, std::string("getProperty get ") + name + " failed \n");
        break;
    case Msg::Named:
        emit(s, std::string(mapperName) + "::parseDomainXmlNode get " + name + " failed \n");
        break;
    case Msg::Text:
        if (s.msgText != nullptr)
            emit(s, s.msgText);
        break;
    default:
        break;
    }
}

void childMissing(const Settings& s, const char* tag)
{
    // A message text under Msg::Text replaces the generated line whatever nestedMessages says.
    // Otherwise nothing is printed unless nestedMessages is Yes.
    if (s.msg == Msg::Text && s.msgText != nullptr)
        emit(s, s.msgText);
    else if (s.nestedMessages == Tri::Yes)
        emit(s, "getConfigNode NODE_" + capitalsOf(tag) + " failed\n");
}

void childFailed(const Settings& s, const char* tag)
{
    // failText is printed even when nestedMessages is not Yes; the generated line needs
    // nestedMessages.
    if (s.failText != nullptr)
        emit(s, s.failText);
    else if (s.nestedMessages == Tri::Yes)
        emit(s, std::string("parseDomainXmlNode obj") + tag + " failed\n");
}

void childWriteFailed(const Settings& s, const char* tag)
{
    // The same precedence as childFailed holds here, with writeFailText in place of failText.
    if (s.writeFailText != nullptr)
        emit(s, s.writeFailText);
    else if (s.nestedMessages == Tri::Yes)
        emit(s, std::string("createDomainXmlNode ") + tag + " failed \n");
}
} // namespace kv::rec::io
