// Transport head and command head of the older protocol, against bytes
// written out by hand.

#include <gtest/gtest.h>

#include "HandBytes.h"
#include "OlderConfigure.h"
#include "OlderFraming.h"

using namespace hand;

namespace {

// A 24-byte transport head whose last four bytes carry the payload length 12 (0C); every later
// test compares frames against it.
const Bytes kTransportHead12 = hex("FF 01 00 00 00 01 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 0C");

// Fills n bytes with A0, A1, A2 and so on, so a payload that is shifted, cut short or doubled
// shows up in the comparison. The uint8_t cast wraps values past FF when n is above 96.
Bytes payloadOf(std::size_t n)
{
    Bytes b(n);
    for (std::size_t i = 0; i < n; ++i)
        b[i] = static_cast<std::uint8_t>(0xA0 + i);
    return b;
}

} // namespace

// build takes the payload length from the payload that was set, then writes the head followed by
// the payload into out.
TEST(TransportPacket, BuildsTheHeadBeforeATwelveBytePayload)
{
    ByteBuffer in;
    load(in, payloadOf(12));
    TransportPacket packet;
    packet.setPayload(in);
    ByteBuffer out;
    ASSERT_EQ(packet.build(out), 0);
    EXPECT_EQ(unread(out), kTransportHead12 + payloadOf(12));
    EXPECT_EQ(packet.getPayloadLength(), 12u);
}

// The output buffer is the same one that holds the payload. The result must still be the head
// followed by the payload once, neither overwritten nor doubled.
TEST(TransportPacket, BuildsIntoTheBufferThatHeldThePayload)
{
    ByteBuffer buf;
    load(buf, payloadOf(12));
    TransportPacket packet;
    packet.setPayload(buf);
    ASSERT_EQ(packet.build(buf), 0);
    EXPECT_EQ(unread(buf), kTransportHead12 + payloadOf(12));
}

TEST(TransportPacket, EncodeHeadGivesExactlyTwentyFourBytes)
{
    TransportPacket packet;
    // The length set by hand lands big-endian in the last four head bytes.
    packet.setPayloadLength(0x01020304);
    ByteBuffer out;
    load(out, payloadOf(40));
    // encodeHead writes only the 24-byte head and replaces the 40 bytes the buffer already held.
    ASSERT_EQ(packet.encodeHead(out), 0);
    EXPECT_EQ(unread(out), hex("FF 01 00000001 00000001 00 00000000 0000 000000 01020304"));
}

TEST(TransportPacket, ParseChecksMarkAndLength)
{
    struct Case
    {
        const char* name;
        Bytes datagram;
        int expected;
    };
    // A head that claims a 100-byte payload, used to test payloads that fall short, run over or
    // match exactly.
    const Bytes head100 = hex("FF 01 00000001 00000001 00 00000000 0000 000000 00000064");
    // parse returns -231 when the head is shorter than 24 bytes, when the first byte is not FF, or
    // when the stated length differs from the bytes that follow in either direction. The last case
    // shows that bytes 1 to 19 are not checked.
    const Case cases[] = {
        {"23 bytes", Bytes(kTransportHead12.begin(), kTransportHead12.begin() + 23), -231},
        {"mark FE", hex("FE") + Bytes(kTransportHead12.begin() + 1, kTransportHead12.end()) + payloadOf(12), -231},
        {"says 100, carries 90", head100 + zeros(90), -231},
        {"says 100, carries 101", head100 + zeros(101), -231},
        {"says 100, carries 100", head100 + zeros(100), 0},
        {"odd values in bytes 1 to 19",
         hex("FF 07 DEADBEEF 01020304 55 66778899 AABB CCDDEE 0000000C") + payloadOf(12), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ByteBuffer buf;
        load(buf, c.datagram);
        TransportPacket packet;
        EXPECT_EQ(packet.parse(buf), c.expected);
    }
}

TEST(TransportPacket, ParseLeavesTheCursorAtTheCommandHead)
{
    const Bytes datagram = hex("FF 01 00000001 00000001 00 00000000 0000 000000 00000064") + payloadOf(100);
    ByteBuffer buf;
    load(buf, datagram);
    TransportPacket packet;
    ASSERT_EQ(packet.parse(buf), 0);
    // After a successful parse the cursor sits past the head, so length() counts only the 100
    // payload bytes.
    EXPECT_EQ(buf.length(), 100u);
    EXPECT_EQ(unread(buf), payloadOf(100));
    EXPECT_EQ(packet.getPayloadLength(), 100u);
}

TEST(TransportPacket, DecodeHeadRefusesNullShortAndWrongMark)
{
    TransportPacket packet;
    // decodeHead on a raw pointer returns -4 for null and -231 for fewer than 24 bytes or a wrong
    // first byte. Only a good head updates the payload length.
    EXPECT_EQ(packet.decodeHead(nullptr, 24), -4);
    EXPECT_EQ(packet.decodeHead(kTransportHead12.data(), 23), -231);
    Bytes wrong = kTransportHead12;
    wrong[0] = 0x7F;
    EXPECT_EQ(packet.decodeHead(wrong.data(), 24), -231);
    EXPECT_EQ(packet.decodeHead(kTransportHead12.data(), 24), 0);
    EXPECT_EQ(packet.getPayloadLength(), 12u);
}

TEST(TransportPacket, RefusesTenMebibytes)
{
    ByteBuffer big;
    // The limit applies to the whole datagram. A payload of 10 MiB - 24 plus the 24-byte head
    // reaches exactly 10 MiB, and build refuses it with -2. One byte less builds, giving 10 MiB -
    // 1.
    ASSERT_TRUE(big.allocate(10 * 1024 * 1024 - 24));
    big.setLength(10 * 1024 * 1024 - 24);
    TransportPacket packet;
    packet.setPayload(big);
    ByteBuffer out;
    EXPECT_EQ(packet.build(out), -2);

    ByteBuffer fits;
    ASSERT_TRUE(fits.allocate(10 * 1024 * 1024 - 25));
    fits.setLength(10 * 1024 * 1024 - 25);
    TransportPacket ok;
    ok.setPayload(fits);
    EXPECT_EQ(ok.build(out), 0);
    EXPECT_EQ(out.length(), 10u * 1024 * 1024 - 1);
}

TEST(TransportPacket, AnEmptyPayloadBuildsTheHeadAlone)
{
    TransportPacket packet;
    ByteBuffer out;
    // With no payload set, build emits the head alone, with a length of zero.
    ASSERT_EQ(packet.build(out), 0);
    EXPECT_EQ(unread(out), hex("FF 01 00000001 00000001 00 00000000 0000 000000 00000000"));
}

TEST(CommandHead, ResponseDatagramIs112Bytes)
{
    // The response first encodes its command head and body into buf. The transport head is then
    // built in front of it in the same buffer.
    ResponseCommand response;
    response.setRequestId(401);
    response.setSucceedFlag(0);
    response.setErrorNo(0);
    ByteBuffer buf;
    ASSERT_EQ(response.encode(buf), 0);
    TransportPacket packet;
    packet.setPayload(buf);
    ASSERT_EQ(packet.build(buf), 0);
    // The payload length 58 (88) is the 76-byte command head plus a 12-byte body. The request id
    // 401 appears as 00 00 01 91, and the total is 24 + 76 + 12 = 112.
    const Bytes expected = hex("FF 01 00 00 00 01 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 58")
                         + hex("00 00 00 05") + hex("01") + zeros(64) + hex("00") + hex("00 00")
                         + hex("00 00 00 0C") + hex("00 00 01 91 00 00 00 00 00 00 00 00");
    ASSERT_EQ(expected.size(), 112u);
    EXPECT_EQ(unread(buf), expected);
}

TEST(CommandHead, DecodeHeadNeedsSeventySixBytes)
{
    AnyCommand command;
    ByteBuffer buf;
    // Seventy-five bytes, one short of the 76-byte command head (4 + 1 + 64 + 1 + 2 + 4), so
    // decodeHead returns -402.
    load(buf, hex("00 00 00 17 01") + zeros(70));
    ASSERT_EQ(buf.length(), 75u);
    EXPECT_EQ(command.decodeHead(buf), -402);
    load(buf, hex("00 00 00 17 09") + zeros(67) + hex("00 00 01 00"));
    // Type comes from the first four bytes (17 is 23), the flag from the fifth byte, and the body
    // length from the last four bytes (00000100 is 256).
    ASSERT_EQ(command.decodeHead(buf), 0);
    EXPECT_EQ(command.getCommandType(), 23);
    EXPECT_EQ(command.getBodyLength(), 256);
    EXPECT_EQ(buf.length(), 76u);   // the cursor did not move
    EXPECT_EQ(command.head().flag, 9);
}

TEST(CommandHead, EncodeHeadReplacesWhatTheBufferHeld)
{
    AnyCommand command;
    command.setCommandType(16);
    command.setBodyLength(210);
    ByteBuffer buf;
    load(buf, payloadOf(200));
    // encodeHead discards the 200 bytes already held and leaves only the 76-byte head. The type 16
    // is written as 00000010, the body length 210 as D2, and the flag, which was never set, as 01.
    ASSERT_EQ(command.encodeHead(buf), 0);
    EXPECT_EQ(unread(buf), hex("00 00 00 10 01") + zeros(64) + hex("00 00 00 00 00 00 D2"));
}
