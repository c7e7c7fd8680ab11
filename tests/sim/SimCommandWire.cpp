/*
 * Encodes and decodes the command protocol in two layers. The first is a 24-byte head guarded by
 * magic bytes, an XOR check byte and an end byte. The second is an XML body written by hand and
 * parsed with TinyXML into XmlElement trees. writeCommandMessage and readCommandMessage pair a
 * head with one whole body in a datagram. CommandStreamReader buffers TCP bytes, cuts whole
 * messages out of them, and stops for good at the first bad head.
 */
#include "SimCommandWire.h"

#include <tinyxml.h>

namespace sim {

Bytes writeCommandHead(const CommandHead& head)
{
    Writer w;
    w.u8(0xAF).u8(0xAF);
    w.u16(head.bodyType).u16(head.sequence);
    w.u8(head.flagByteA).u8(head.flagByteB);
    w.i32(head.commandId).i32(head.sessionId).i32(head.payloadLength);
    w.u16(head.reserved);
    // The check byte is the XOR of the 22 bytes written so far. For example, a default head, whose
    // only non-zero bytes are AF AF and body type 00 01, gives AF^AF^01 = 01.
    std::uint8_t check = 0;
    for (std::uint8_t b : w.bytes())
        check ^= b;
    // The end byte 0x23 is '#', making 24 bytes in all.
    w.u8(check).u8(0x23);
    return w.take();
}

HeadCheck readCommandHead(const std::uint8_t* data, std::size_t size, CommandHead& head)
{
    // Checks run in a fixed order, so the result names the first rule broken. Nothing past byte 23
    // is ever touched.
    if (data == nullptr || size < kCommandHeadSize)
        return HeadCheck::Short;
    if (data[0] != 0xAF || data[1] != 0xAF)
        return HeadCheck::BadMagic;
    if (data[23] != 0x23)
        return HeadCheck::BadEndByte;
    std::uint8_t check = 0;
    for (std::size_t i = 0; i < 22; ++i)
        check ^= data[i];
    if (check != data[22])
        return HeadCheck::BadCheckByte;
    // Fields are read only after every check passes, so head is left untouched on any failure.
    Reader r(data, kCommandHeadSize);
    r.skip(2);
    head.bodyType = r.u16();
    head.sequence = r.u16();
    head.flagByteA = r.u8();
    head.flagByteB = r.u8();
    head.commandId = r.i32();
    head.sessionId = r.i32();
    head.payloadLength = r.i32();
    head.reserved = r.u16();
    return HeadCheck::Ok;
}

// An existing attribute keeps its position and only its value changes; a new name is appended at
// the end.
XmlElement& XmlElement::set(const std::string& attributeName, const std::string& value)
{
    for (auto& a : attributes) {
        if (a.first == attributeName) {
            a.second = value;
            return *this;
        }
    }
    attributes.emplace_back(attributeName, value);
    return *this;
}

XmlElement& XmlElement::set(const std::string& attributeName, long long value)
{
    return set(attributeName, std::to_string(value));
}

// The pointer goes into attributes, so it stays valid only while that vector is not changed.
const std::string* XmlElement::attribute(const std::string& attributeName) const
{
    for (const auto& a : attributes)
        if (a.first == attributeName)
            return &a.second;
    return nullptr;
}

// Only direct children are searched, and the first match wins.
const XmlElement* XmlElement::child(const std::string& childName) const
{
    for (const auto& c : children)
        if (c.name == childName)
            return &c;
    return nullptr;
}

namespace {

// Also escapes apostrophes, which xmlEscape in OlderMessages leaves alone.
void appendEscaped(std::string& out, const std::string& value)
{
    for (char c : value) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default: out += c; break;
        }
    }
}

// Indents one tab per depth. An element without children closes itself on one line even when it
// has attributes. Text content is never written.
void printElement(std::string& out, const XmlElement& e, int depth)
{
    out.append(static_cast<std::size_t>(depth), '\t');
    out += '<';
    out += e.name;
    for (const auto& a : e.attributes) {
        out += ' ';
        out += a.first;
        out += "=\"";
        appendEscaped(out, a.second);
        out += '"';
    }
    if (e.children.empty()) {
        out += " />\n";
        return;
    }
    out += ">\n";
    for (const auto& c : e.children)
        printElement(out, c, depth + 1);
    out.append(static_cast<std::size_t>(depth), '\t');
    out += "</" + e.name + ">\n";
}

// Copies the name, the attributes in document order and the child elements recursively. Text and
// comments in the source are dropped.
void collect(const TiXmlElement& from, XmlElement& to)
{
    to.name = from.Value();
    for (const TiXmlAttribute* a = from.FirstAttribute(); a != nullptr; a = a->Next())
        to.attributes.emplace_back(a->Name(), a->Value());
    for (const TiXmlElement* c = from.FirstChildElement(); c != nullptr; c = c->NextSiblingElement()) {
        to.children.emplace_back();
        collect(*c, to.children.back());
    }
}

} // namespace

// The root is always Parameters with Version="1", and the records are copied in as its children.
std::string writeXmlBody(const std::vector<XmlElement>& records)
{
    XmlElement root("Parameters");
    root.set("Version", "1");
    root.children = records;
    std::string out = kXmlDeclaration;
    printElement(out, root, 0);
    return out;
}

// Records are appended to whatever the vector already holds; it is not cleared.
bool readXmlBody(const std::string& text, std::vector<XmlElement>& records, std::string* rootName)
{
    TiXmlDocument doc;
    doc.Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8);
    if (doc.Error())
        return false;
    // Only the first top-level element is used. Its name is reported but not checked, so any root
    // is accepted.
    const TiXmlElement* root = doc.FirstChildElement();
    if (root == nullptr)
        return false;
    if (rootName != nullptr)
        *rootName = root->Value();
    for (const TiXmlElement* c = root->FirstChildElement(); c != nullptr; c = c->NextSiblingElement()) {
        records.emplace_back();
        collect(*c, records.back());
    }
    return true;
}

Bytes writeCommandMessage(CommandHead head, const std::string& body)
{
    // Any payload length the caller set is replaced by the body's size.
    head.payloadLength = static_cast<std::int32_t>(body.size());
    Bytes out = writeCommandHead(head);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

bool readCommandMessage(const Bytes& datagram, CommandHead& head, std::string& body)
{
    CommandHead h;
    // readCommandHead already ensured at least 24 bytes, so the subtraction cannot wrap. A
    // negative length is caught before the cast. For example, a head announcing 100 with 120 bytes
    // behind it is refused.
    if (readCommandHead(datagram.data(), datagram.size(), h) != HeadCheck::Ok || h.payloadLength < 0
        || datagram.size() - kCommandHeadSize != static_cast<std::size_t>(h.payloadLength))
        return false;
    head = h;
    body.assign(reinterpret_cast<const char*>(datagram.data() + kCommandHeadSize),
                static_cast<std::size_t>(h.payloadLength));
    return true;
}

void CommandStreamReader::feed(const std::uint8_t* data, std::size_t size)
{
    // Once the reader is bad, further bytes are ignored.
    if (!m_bad && size > 0)
        m_pending.insert(m_pending.end(), data, data + size);
}

CommandStreamReader::Result CommandStreamReader::next(CommandHead& head, std::string& body)
{
    if (m_bad)
        return Result::Bad;
    // Fewer than 24 bytes cannot hold a head yet.
    if (m_pending.size() < kCommandHeadSize)
        return Result::NeedMore;
    CommandHead h;
    m_lastCheck = readCommandHead(m_pending.data(), m_pending.size(), h);
    // A bad head or a payload over the limit (1048576 bytes by default) makes the reader bad for
    // good. Pending bytes are dropped and every later call returns Bad.
    if (m_lastCheck != HeadCheck::Ok || h.payloadLength < 0
        || static_cast<std::size_t>(h.payloadLength) > m_maxPayload) {
        m_bad = true;
        m_pending.clear();
        return Result::Bad;
    }
    const std::size_t total = kCommandHeadSize + static_cast<std::size_t>(h.payloadLength);
    // The head is read again on each call until the whole body has arrived. For example, a head
    // announcing 100 needs 124 pending bytes.
    if (m_pending.size() < total)
        return Result::NeedMore;
    head = h;
    body.assign(reinterpret_cast<const char*>(m_pending.data() + kCommandHeadSize),
                static_cast<std::size_t>(h.payloadLength));
    // Only this message's bytes are removed, so the start of a following message stays for the
    // next call.
    m_pending.erase(m_pending.begin(), m_pending.begin() + static_cast<std::ptrdiff_t>(total));
    return Result::Message;
}

} // namespace sim
