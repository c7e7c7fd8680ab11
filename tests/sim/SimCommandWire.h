#pragma once
// The simulator's own reader and writer of the device command protocol: the
// 24-byte command head and the XML message body. Written apart from the
// library's protocol code, so that a field the library misplaces shows up as
// a mismatch instead of being mirrored.
//
// Head (big-endian):
//   0  2  magic AF AF         12  4  session id
//   2  2  body type           16  4  payload length
//   4  2  sequence            20  2  00 00
//   6  1  flag A (0x80/0x00)  22  1  XOR of bytes 0..21
//   7  1  flag B (0x80/0x00)  23  1  '#'
//   8  4  command id
//
// Body: the declaration line with CR LF, then the root "Parameters"
// Version="1" with one child element per record, tab-indented, one element
// per line, empty elements closed with " />".

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "SimWire.h"

namespace sim {

inline constexpr std::size_t kCommandHeadSize = 24;
// The declaration line every body starts with (40 bytes with its CR LF).
inline constexpr const char* kXmlDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";

struct CommandHead
{
    std::uint16_t bodyType = 1;
    std::uint16_t sequence = 0;
    std::uint8_t flagByteA = 0;      // byte 6 as it travels
    std::uint8_t flagByteB = 0;      // byte 7 as it travels
    std::int32_t commandId = 0;
    std::int32_t sessionId = 0;
    std::int32_t payloadLength = 0;
    std::uint16_t reserved = 0;      // bytes 20-21
};

// The 24 bytes of a head, with its check byte and end byte.
Bytes writeCommandHead(const CommandHead& head);

enum class HeadCheck { Ok, Short, BadMagic, BadEndByte, BadCheckByte };
// Reads a head from the first 24 of `size` bytes; never looks further.
HeadCheck readCommandHead(const std::uint8_t* data, std::size_t size, CommandHead& head);

// One XML element of a body: attributes in document order, child elements.
struct XmlElement
{
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlElement> children;

    XmlElement() = default;
    explicit XmlElement(std::string elementName) : name(std::move(elementName)) {}

    XmlElement& set(const std::string& attribute, const std::string& value);
    XmlElement& set(const std::string& attribute, long long value);
    // The value of an attribute, or null when the element lacks it.
    const std::string* attribute(const std::string& attribute) const;
    // The first child with that name, or null.
    const XmlElement* child(const std::string& childName) const;
};

// The whole body text for these records (declaration, root, children).
std::string writeXmlBody(const std::vector<XmlElement>& records);
// Parses a body text (TinyXML); the root's children become the records.
// False when the text is not well-formed XML or holds no element.
bool readXmlBody(const std::string& text, std::vector<XmlElement>& records, std::string* rootName = nullptr);

// Head and body bytes of one message; the head's payload length is set to
// the body's size. Datagram roles (discovery, range sweep, set-network) send
// exactly these bytes as one datagram; the TCP session role writes them on
// its connection.
Bytes writeCommandMessage(CommandHead head, const std::string& body);

// One whole message in a datagram: a valid head and exactly payloadLength
// body bytes behind it (a datagram shorter or longer than that is refused).
bool readCommandMessage(const Bytes& datagram, CommandHead& head, std::string& body);

// Cuts a TCP byte stream into messages. A head that is not a valid head, or
// whose payload length is negative or above the limit, makes the stream bad
// for good (the device drops such a connection).
class CommandStreamReader
{
public:
    enum class Result { Message, NeedMore, Bad };

    explicit CommandStreamReader(std::size_t maxPayload = 1u << 20) : m_maxPayload(maxPayload) {}

    void feed(const std::uint8_t* data, std::size_t size);
    // The next whole message, taken out of the pending bytes.
    Result next(CommandHead& head, std::string& body);
    HeadCheck lastHeadCheck() const { return m_lastCheck; }
    std::size_t pendingBytes() const { return m_pending.size(); }

private:
    Bytes m_pending;
    std::size_t m_maxPayload;
    bool m_bad = false;
    HeadCheck m_lastCheck = HeadCheck::Ok;
};

} // namespace sim
