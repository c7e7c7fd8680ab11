/*
 * Implements the transport head and command head of the older protocol. TransportPacket wraps an
 * encoded command in a 24-byte head on sending and checks that head on receipt. Command writes and
 * reads the 76-byte command head and gives subclasses helpers to start their encode and decode.
 * Encoding allocates the output to its full size first, then appends head and body in order.
 * Decoding reads fields at fixed offsets without moving the cursor, except parse, which consumes
 * the transport head so that the command head sits at the cursor.
 */
#include "OlderFraming.h"

#include <cstring>

#include "OlderWire.h"

using namespace older_wire;

// ---------------------------------------------------------------------------
// TransportPacket

TransportPacket::TransportPacket()
    : m_mark(older::kTransportMark)
    , m_version(1)
    , m_word2(1)
    , m_word6(1)
    , m_byte10(0)
    , m_word11(0)
    , m_half15(0)
    , m_raw17{0, 0, 0}
    , m_payloadLength(0)
{
}

TransportPacket::~TransportPacket() = default;

void TransportPacket::setPayload(const ByteBuffer& payload)
{
    const std::uint32_t n = payload.length();
    // An empty or blockless buffer releases any earlier payload, so a later build writes a head
    // with payload length 0.
    if (n == 0 || !payload.hasBlock()) {
        m_payload.release();
        return;
    }
    if (!m_payload.allocate(static_cast<int>(n)))
        return;
    m_payload.assign(payload);
}

int TransportPacket::encodeHead(ByteBuffer& out) const
{
    if (!out.allocate(older::kTransportHeadSize))
        return older::kErrNoMemory;
    // Field order and widths follow the head layout, 1+1+4+4+1+4+2+3+4 = 24 bytes; the chain stops
    // at the first failed append.
    const bool ok = appendU8(out, m_mark) && appendU8(out, m_version) && appendU32(out, m_word2)
                 && appendU32(out, m_word6) && appendU8(out, m_byte10) && appendU32(out, m_word11)
                 && appendU16(out, m_half15) && out.append(m_raw17, sizeof m_raw17)
                 && appendU32(out, m_payloadLength);
    return ok ? 0 : older::kErrCreatePacket;
}

int TransportPacket::decodeHead(const unsigned char* data, std::uint32_t count)
{
    if (data == nullptr)
        return older::kErrNullPointer;
    // The size test comes first, so data[0] is read only when at least 24 bytes are there.
    if (count < static_cast<std::uint32_t>(older::kTransportHeadSize) || data[0] != older::kTransportMark)
        return older::kErrDataHeader;
    m_mark = data[0];
    m_version = data[1];
    m_word2 = readU32(data + 2);
    m_word6 = readU32(data + 6);
    m_byte10 = data[10];
    m_word11 = readU32(data + 11);
    m_half15 = readU16(data + 15);
    std::memcpy(m_raw17, data + 17, sizeof m_raw17);
    // The offsets mirror the order of encodeHead; the payload length at offset 20 ends the head at
    // 24.
    m_payloadLength = readU32(data + 20);
    return 0;
}

int TransportPacket::build(ByteBuffer& out)
{
    // A payload without a block counts as 0 bytes, whatever its length reports.
    const std::uint32_t n = m_payload.hasBlock() ? m_payload.length() : 0;
    // The limit includes the head: 10 MiB is 10485760, so a payload of 10485736 bytes or more is
    // refused and a packet never reaches 10 MiB.
    if (n >= older::kMaxPacketSize - older::kTransportHeadSize)
        return older::kErrNoMemory;
    if (!out.allocate(static_cast<int>(n) + older::kTransportHeadSize))
        return older::kErrNoMemory;
    // Set before encodeHead so the head carries the length that is actually appended.
    m_payloadLength = n;
    // encodeHead allocates its own output, so the head goes through a temporary and is then
    // appended to the space allocated above.
    ByteBuffer head;
    const int rc = encodeHead(head);
    if (rc != 0)
        return rc;
    if (!out.append(head))
        return older::kErrCreateHeader;
    if (n > 0 && !out.append(m_payload))
        return older::kErrCreatePacket;
    return 0;
}

int TransportPacket::parse(ByteBuffer& in)
{
    if (in.length() < static_cast<std::uint32_t>(older::kTransportHeadSize))
        return older::kErrDataHeader;
    const int rc = decodeHead(in.data(), in.length());
    if (rc != 0)
        return rc;
    // An exact match is required, so both trailing bytes and a cut datagram fail with -231; for
    // example, a 100-byte buffer needs a payload length of 76.
    if (in.length() - older::kTransportHeadSize != m_payloadLength)
        return older::kErrDataHeader;
    // The cursor moves only after every check has passed, so a failed parse leaves it where it
    // was.
    if (!in.consume(older::kTransportHeadSize))
        return older::kErrPayload;
    return 0;
}

// ---------------------------------------------------------------------------
// CommandHead and Command

CommandHead::CommandHead()
    : commandType(0)
    , flag(1)
    , text1{}
    , text2{}
    , reserved(0)
    , raw{0, 0}
    , bodyLength(0)
{
}

CommandHead::~CommandHead() = default;

Command::~Command() = default;

int Command::encodeHead(ByteBuffer& out) const
{
    if (!out.allocate(older::kCommandHeadSize))
        return older::kErrNoMemory;
    // Command head layout is 4+1+32+32+1+2+4 = 76 bytes; the text fields and raw bytes are copied
    // as they stand.
    const bool ok = appendI32(out, m_head.commandType) && appendU8(out, m_head.flag)
                 && out.append(m_head.text1, sizeof m_head.text1)
                 && out.append(m_head.text2, sizeof m_head.text2) && appendU8(out, m_head.reserved)
                 && out.append(m_head.raw, sizeof m_head.raw) && appendI32(out, m_head.bodyLength);
    return ok ? 0 : older::kErrNoMemory;
}

int Command::decodeHead(const ByteBuffer& in)
{
    if (in.data() == nullptr || in.length() < static_cast<std::uint32_t>(older::kCommandHeadSize))
        return older::kErrCommandHead;
    const unsigned char* p = in.data();
    m_head.commandType = readI32(p);
    m_head.flag = p[4];
    std::memcpy(m_head.text1, p + 5, sizeof m_head.text1);
    std::memcpy(m_head.text2, p + 37, sizeof m_head.text2);
    m_head.reserved = p[69];
    std::memcpy(m_head.raw, p + 70, sizeof m_head.raw);
    // bodyLength is read signed; a negative value can never equal the bytes behind the head, so
    // bodyMatches fails for it.
    m_head.bodyLength = readI32(p + 72);
    return 0;
}

int Command::beginEncode(ByteBuffer& out, int bodySize)
{
    // A negative size is refused before it could shrink the allocation below the head.
    if (bodySize < 0 || !out.allocate(older::kCommandHeadSize + bodySize))
        return older::kErrNoMemory;
    // The body length is set before the head is written, so the head carries it.
    setBodyLength(bodySize);
    return appendHead(out);
}

int Command::appendHead(ByteBuffer& out) const
{
    ByteBuffer head;
    const int rc = encodeHead(head);
    if (rc != 0)
        return rc;
    return out.append(head) ? 0 : older::kErrNoMemory;
}

int Command::encodeTextBody(ByteBuffer& out, const std::string& text)
{
    // The body counts the terminator: the text "abc" gives bodyLength 4 and an 80-byte command.
    const int rc = beginEncode(out, static_cast<int>(text.size()) + 1);
    if (rc != 0)
        return rc;
    return out.append(text.c_str(), static_cast<std::uint32_t>(text.size() + 1)) ? 0 : older::kErrNoMemory;
}

int Command::decodeHeadOf(const ByteBuffer& in, int type)
{
    const int rc = decodeHead(in);
    if (rc != 0)
        return rc;
    return getCommandType() == type ? 0 : older::kErrCommandType;
}

bool Command::bodyMatches(const ByteBuffer& in) const
{
    // Computed signed in 64 bits, so subtracting 76 from the unsigned length cannot wrap to a
    // large value.
    const std::int64_t behind = static_cast<std::int64_t>(in.length()) - older::kCommandHeadSize;
    return getBodyLength() == behind;
}

int Command::decodeTextBody(const ByteBuffer& in, int type, std::string& text)
{
    const int rc = decodeHeadOf(in, type);
    if (rc != 0)
        return rc;
    const unsigned char* body = in.at(older::kCommandHeadSize);
    if (!bodyMatches(in) || body == nullptr)
        return older::kErrCommandBody;
    // Exactly bodyLength bytes are copied; when the sender counted the terminator, as
    // encodeTextBody does, the string ends with a '\0' character.
    text.assign(reinterpret_cast<const char*>(body), static_cast<std::size_t>(getBodyLength()));
    return 0;
}
