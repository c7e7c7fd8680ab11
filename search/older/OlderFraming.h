#pragma once
// Framing of the older binary protocol.
//
// Every datagram is a 24-byte transport head followed by one command; a
// command is a 76-byte command head followed by the command's body. All
// integers are big-endian.
//
// Transport head:                       Command head:
//   0  u8   mark 0xFF (checked)           0  u32  commandType
//   1  u8   1                             4  u8   1
//   2  u32  1                             5  32   text field (zero)
//   6  u32  1                            37  32   text field (zero)
//  10  u8   0                            69  u8   0
//  11  u32  0                            70  2    raw bytes (zero)
//  15  u16  0                            72  u32  bodyLength
//  17  3    raw bytes (zero)
//  20  u32  payloadLength (checked)
//
// Sending a command: encode it into a buffer, hand the buffer to a fresh
// TransportPacket (setPayload copies it), build into the same buffer and send
// the buffer as one datagram. Receiving: parse (checks the transport head and
// moves the cursor to the command head), CommandHead decode to learn the type,
// then decode of the command of that type.

#include <cstdint>
#include <string>

#include "ByteBuffer.h"

namespace older {

constexpr int kTransportHeadSize = 24;
constexpr int kCommandHeadSize = 76;
constexpr std::uint8_t kTransportMark = 0xFF;
// A payload of this size or more (together with its head) is refused.
constexpr std::uint32_t kMaxPacketSize = 10u * 1024u * 1024u;

// Command types of the protocol.
constexpr int kResponseCommandType = 5;
constexpr int kBroadcastCommandType = 16;
constexpr int kDeviceBaseInfoCommandType = 20;
constexpr int kMulticastCommandType = 23;
constexpr int kConfigureCommandType = 401;

// Error codes of the framing and the commands.
constexpr int kErrNoMemory = -2;
constexpr int kErrNullPointer = -4;
constexpr int kErrDataHeader = -231;
constexpr int kErrCreateHeader = -232;
constexpr int kErrPayload = -233;
constexpr int kErrCreatePacket = -234;
constexpr int kErrCommandType = -401;
constexpr int kErrCommandHead = -402;
constexpr int kErrCommandBody = -404;

} // namespace older

class TransportPacket
{
public:
    TransportPacket();
    virtual ~TransportPacket();
    TransportPacket(const TransportPacket&) = delete;
    TransportPacket& operator=(const TransportPacket&) = delete;

    // Copies the buffer's unread bytes as the payload (an empty buffer leaves
    // the payload empty).
    void setPayload(const ByteBuffer& payload);
    const ByteBuffer& payload() const { return m_payload; }

    // Transport head and payload into `out` (replacing what it held).
    // -2 for a packet of 10 MiB or more or no memory, -232/-234 when the head
    // or the payload cannot be appended; 0 on success.
    int build(ByteBuffer& out);

    // Checks the transport head at the buffer's cursor and consumes it:
    // -231 when shorter than 24 bytes, the mark is not 0xFF, or the payload
    // length differs from the bytes behind the head; -233 when the head
    // cannot be consumed. Afterwards the cursor stands at the command head.
    int parse(ByteBuffer& in);

    // The head alone: exactly 24 bytes into `out` (-2 no memory, -234 an
    // append failed), or read from `count` bytes at `data` (-4 null, -231
    // short or wrong mark).
    int encodeHead(ByteBuffer& out) const;
    int decodeHead(const unsigned char* data, std::uint32_t count);

    std::uint32_t getPayloadLength() const { return m_payloadLength; }
    void setPayloadLength(std::uint32_t length) { m_payloadLength = length; }

    std::uint8_t getMark() const { return m_mark; }

private:
    std::uint8_t m_mark;
    std::uint8_t m_version;
    std::uint32_t m_word2;
    std::uint32_t m_word6;
    std::uint8_t m_byte10;
    std::uint32_t m_word11;
    std::uint16_t m_half15;
    unsigned char m_raw17[3];
    std::uint32_t m_payloadLength;
    ByteBuffer m_payload;
};

class CommandHead
{
public:
    CommandHead();
    virtual ~CommandHead();
    CommandHead(const CommandHead&) = default;
    CommandHead& operator=(const CommandHead&) = default;

    std::int32_t commandType;
    std::uint8_t flag;          // offset 4, 1 when built
    char text1[32];             // offset 5
    char text2[32];             // offset 37
    std::uint8_t reserved;      // offset 69, 0 when built
    unsigned char raw[2];       // offset 70, copied as raw bytes
    std::int32_t bodyLength;
};

// Base of every command of the older protocol.
class Command
{
public:
    Command() = default;
    virtual ~Command();

    // Writes command head and body into `out`, replacing what it held.
    virtual int encode(ByteBuffer& out) = 0;
    // Reads and checks command head and body from `in`, whose cursor stands
    // at the command head.
    virtual int decode(ByteBuffer& in) = 0;

    void setCommandType(int type) { m_head.commandType = type; }
    int getCommandType() const { return m_head.commandType; }
    void setBodyLength(int length) { m_head.bodyLength = length; }
    int getBodyLength() const { return m_head.bodyLength; }
    const CommandHead& head() const { return m_head; }

    // Exactly the 76 head bytes into `out` (its earlier contents are gone):
    // -2 on failure, else 0.
    int encodeHead(ByteBuffer& out) const;
    // Reads the 76 bytes at the cursor into the head without moving the
    // cursor; -402 when fewer than 76 bytes are held.
    int decodeHead(const ByteBuffer& in);

protected:
    // Common start of every encode: allocates `out` to 76 + bodySize, sets the
    // body length and appends the head. 0, or -2.
    int beginEncode(ByteBuffer& out, int bodySize);
    // Appends the 76 head bytes to what `out` holds. 0, or -2.
    int appendHead(ByteBuffer& out) const;
    // A body of zero-terminated text, the terminator counted in the body.
    int encodeTextBody(ByteBuffer& out, const std::string& text);

    // Common start of every decode: decodeHead, then -401 unless the head
    // names `type`.
    int decodeHeadOf(const ByteBuffer& in, int type);
    // Whether the head's body length is exactly the bytes behind the head.
    bool bodyMatches(const ByteBuffer& in) const;
    // decodeHeadOf, then exactly bodyLength bytes of text behind the head
    // (-404 when the body length does not match what arrived).
    int decodeTextBody(const ByteBuffer& in, int type, std::string& text);

    CommandHead m_head;
};

// A command of no particular type: reads only the head, to learn the type of
// a received command before the command of that type decodes it.
class AnyCommand : public Command
{
public:
    int encode(ByteBuffer& out) override { return encodeHead(out); }
    int decode(ByteBuffer& in) override { return decodeHead(in); }
};
