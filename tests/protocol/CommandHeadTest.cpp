/*
 * Checks the 24-byte command head codec. writeCommandHead and readCommandHead convert between
 * SDKCommandHeadInfo and a big-endian layout: a two-byte 0xAF magic, body type, sequence, flag
 * bits in bytes 6 and 7, command id, session id, payload length, two reserved bytes, an XOR check
 * byte and a 0x23 end byte. Later tests cover SDKCommandHeadParser, which checks the protocol type
 * and swaps SafePointers around the same routines. A test that alters a byte calls recheck first
 * when the rejection must come from a rule other than the check byte.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "ByteBuffer.h"
#include "CommandHead.h"
#include "KVRuntimeError.h"
#include "StdoutCapture.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Command 30541, sequence 5, session 0, payload length 0, body type 1, no flags.
const Bytes kExampleHead = {0xAF, 0xAF, 0x00, 0x01, 0x00, 0x05, 0x00, 0x00, 0x00, 0x00, 0x77, 0x4D,
                            0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x3E, 0x23};

// Builds the head that kExampleHead encodes. Protocol type, session, payload and flags keep their
// defaults, which appear as zero bytes on the wire.
SDKCommandHeadInfo exampleHead() {
    SDKCommandHeadInfo head;
    head.setCommandId(30541);
    head.setSequence(5);
    head.setBodyType(1);
    return head;
}

// Copies only the readable bytes, from data() to data() plus length(), so a comparison sees
// exactly what was written.
Bytes bufferBytes(const ByteBuffer& buffer) { return Bytes(buffer.data(), buffer.data() + buffer.length()); }

// Fixes the check byte after a deliberate change of bytes 0 to 21.
void recheck(Bytes& head) {
    // The check is the XOR of bytes 0 to 21. For kExampleHead the two 0xAF bytes cancel and 0x01,
    // 0x05, 0x77 and 0x4D remain, giving 0x3E.
    uint8_t check = 0;
    for (int i = 0; i < 22; ++i) check ^= head[i];
    head[22] = check;
}

TEST(CommandHead, WritesTheWorkedExampleByteForByte) {
    ByteBuffer out;
    ASSERT_TRUE(writeCommandHead(exampleHead(), out));
    // A capacity of 24 shows the writer sizes the buffer to the head alone.
    EXPECT_EQ(out.capacity(), 24u);
    EXPECT_EQ(bufferBytes(out), kExampleHead);
}

TEST(CommandHead, WritesEveryFieldBigEndianWithFlags) {
    SDKCommandHeadInfo head;
    head.setBodyType(0x0203);
    head.setSequence(0xFFFE);
    head.setFlagA(true);
    head.setFlagB(false);
    head.setCommandId(0x01020304);
    head.setSessionId(-2);
    head.setPayloadLength(0x00010000);
    head.setProtocolType(7);  // not on the wire
    // Session -2 becomes 0xFFFFFFFE and flag A sets only bit 7 of byte 6. The check 0x84 is 0x80
    // from the flag and 0x04 from the command bytes; the session and payload bytes each XOR to
    // 0x01 and cancel.
    const Bytes expected = {0xAF, 0xAF, 0x02, 0x03, 0xFF, 0xFE, 0x80, 0x00, 0x01, 0x02, 0x03, 0x04,
                            0xFF, 0xFF, 0xFF, 0xFE, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x84, 0x23};
    ByteBuffer out;
    ASSERT_TRUE(writeCommandHead(head, out));
    EXPECT_EQ(bufferBytes(out), expected);
}

TEST(CommandHead, ReadsTheWorkedExample) {
    SDKCommandHeadInfo head;
    // Set beforehand so the test can show that readCommandHead leaves protocol type untouched.
    head.setProtocolType(9);
    ASSERT_TRUE(readCommandHead(kExampleHead.data(), 24, head));
    EXPECT_EQ(head.getBodyType(), 1);
    EXPECT_EQ(head.getSequence(), 5);
    EXPECT_FALSE(head.getFlagA());
    EXPECT_FALSE(head.getFlagB());
    EXPECT_EQ(head.getCommandId(), 30541);
    EXPECT_EQ(head.getSessionId(), 0);
    EXPECT_EQ(head.getPayloadLength(), 0);
    EXPECT_EQ(head.getProtocolType(), 9);  // left as it was
}

TEST(CommandHead, RejectsShortInputAndNull) {
    SDKCommandHeadInfo head;
    EXPECT_FALSE(readCommandHead(kExampleHead.data(), 23, head));
    EXPECT_FALSE(readCommandHead(kExampleHead.data(), 0, head));
    EXPECT_FALSE(readCommandHead(nullptr, 24, head));
    // Failed reads leave the target's fields as they were.
    EXPECT_EQ(head.getCommandId(), 0);
}

TEST(CommandHead, IgnoresBytesBeyondTheHead) {
    Bytes longer = kExampleHead;
    longer.push_back(0x55);
    SDKCommandHeadInfo head;
    // Of 25 bytes only the first 24 are read, and the extra byte is not checked.
    EXPECT_TRUE(readCommandHead(longer.data(), static_cast<unsigned>(longer.size()), head));
}

TEST(CommandHead, AnyChangedByteWithoutNewCheckIsRejected) {
    for (int i = 0; i < 22; ++i) {
        Bytes bytes = kExampleHead;
        // Flipping bit 0 of any byte from 0 to 21 breaks the XOR check. For bytes 0 and 1 it also
        // breaks the magic.
        bytes[i] ^= 0x01;
        SDKCommandHeadInfo head;
        EXPECT_FALSE(readCommandHead(bytes.data(), 24, head)) << "byte " << i;
    }
}

TEST(CommandHead, WrongMagicOrEndByteIsRejectedEvenWithMatchingCheck) {
    struct Case {
        int index;
        uint8_t value;
    };
    for (const Case c : {Case{0, 0xAE}, Case{1, 0x00}, Case{23, 0x24}, Case{23, 0x00}}) {
        Bytes bytes = kExampleHead;
        bytes[c.index] = c.value;
        // recheck rewrites only byte 22, so a changed end byte at index 23 stays changed while the
        // check still matches.
        recheck(bytes);
        SDKCommandHeadInfo head;
        EXPECT_FALSE(readCommandHead(bytes.data(), 24, head)) << "byte " << c.index;
    }
}

TEST(CommandHead, ReservedBytesAreIgnoredAndLost) {
    Bytes bytes = kExampleHead;
    // The reserved bytes count in the check, hence the recheck. The read does not keep them, so
    // writing the head back gives zeros there and reproduces kExampleHead.
    bytes[20] = 0x12;
    bytes[21] = 0x34;
    recheck(bytes);
    SDKCommandHeadInfo head;
    ASSERT_TRUE(readCommandHead(bytes.data(), 24, head));
    ByteBuffer out;
    ASSERT_TRUE(writeCommandHead(head, out));
    EXPECT_EQ(bufferBytes(out), kExampleHead);
}

TEST(CommandHead, FlagsReadFromBitSevenOnly) {
    struct Case {
        uint8_t byte6, byte7;
        bool flagA, flagB;
    };
    // Only bit 7 of each byte counts. 0x7F gives false even with its other seven bits set, 0x80
    // and 0xFF give true, and the low bit in 0x01 is ignored.
    for (const Case c : {Case{0x7F, 0x7F, false, false}, Case{0xFF, 0x80, true, true}, Case{0x80, 0x01, true, false},
                         Case{0x00, 0xFF, false, true}}) {
        Bytes bytes = kExampleHead;
        bytes[6] = c.byte6;
        bytes[7] = c.byte7;
        recheck(bytes);
        SDKCommandHeadInfo head;
        ASSERT_TRUE(readCommandHead(bytes.data(), 24, head));
        EXPECT_EQ(head.getFlagA(), c.flagA);
        EXPECT_EQ(head.getFlagB(), c.flagB);
    }
}

TEST(CommandHead, SignedFieldsReadAsSigned) {
    Bytes bytes = kExampleHead;
    // All-ones session and payload fields read back as -1, so both are taken as signed 32-bit
    // values.
    for (int i = 16; i < 20; ++i) bytes[i] = 0xFF;
    for (int i = 12; i < 16; ++i) bytes[i] = 0xFF;
    recheck(bytes);
    SDKCommandHeadInfo head;
    ASSERT_TRUE(readCommandHead(bytes.data(), 24, head));
    EXPECT_EQ(head.getPayloadLength(), -1);
    EXPECT_EQ(head.getSessionId(), -1);
}

TEST(CommandHeadParser, FactoryKnowsOnlyTypeOne) {
    // The factory returns an owned raw pointer, so the test wraps it. Type 1 gives a parser with a
    // 24-byte head.
    std::unique_ptr<ICommandHeadParser> parser(createCommandHeadParser(1));
    ASSERT_NE(parser, nullptr);
    EXPECT_EQ(parser->getHeadLength(), 24);
    for (int type : {0, 2, 3, -1}) EXPECT_EQ(createCommandHeadParser(type), nullptr);
}

TEST(CommandHeadParser, CreateRequiresProtocolTypeOne) {
    SDKCommandHeadParser parser;
    // The raw pointer stays usable after the SafePointer takes it, so the protocol type can later
    // be changed on the very object the parser sees.
    auto* raw = new SDKCommandHeadInfo(exampleHead());
    SafePointer<CommandHeadInfo> head(raw);
    ByteBuffer out;
    ASSERT_TRUE(out.allocate(5));
    // The example head still has the default protocol type, so the parser refuses it and the
    // 5-byte buffer stays as allocated.
    EXPECT_FALSE(parser.createCommandHead(head, out));
    EXPECT_EQ(out.capacity(), 5u);  // untouched

    ByteBuffer direct;
    EXPECT_TRUE(writeCommandHead(*raw, direct));  // the routine does not look at protocolType

    raw->setProtocolType(1);
    // Once the type is 1, the same head is written and the buffer's contents become the 24 head
    // bytes.
    ASSERT_TRUE(parser.createCommandHead(head, out));
    EXPECT_EQ(bufferBytes(out), kExampleHead);
}

TEST(CommandHeadParser, CreateRefusesABareHeadAndReportsAnEmptyOne) {
    SDKCommandHeadParser parser;
    auto* bare = new CommandHeadInfo();
    bare->setProtocolType(1);
    SafePointer<CommandHeadInfo> head(bare);
    ByteBuffer out;
    // A plain CommandHeadInfo is refused even with protocol type 1, because the parser needs the
    // SDKCommandHeadInfo type.
    EXPECT_FALSE(parser.createCommandHead(head, out));

    StdoutCapture output;
    // An empty SafePointer throws KVRuntimeError and prints its message to stdout, where the
    // capture collects it.
    EXPECT_THROW(parser.createCommandHead(SafePointer<CommandHeadInfo>(), out), KVRuntimeError);
    EXPECT_NE(output.take().find("Use NULL pointer ->"), std::string::npos);
}

TEST(CommandHeadParser, ParseReplacesOutputOnlyOnSuccess) {
    SDKCommandHeadParser parser;
    SafePointer<CommandHeadInfo> previous(new SDKCommandHeadInfo());
    SafePointer<CommandHeadInfo> out = previous;

    Bytes broken = kExampleHead;
    broken[22] ^= 1;
    // A failed parse must leave out pointing at the same object it held before.
    EXPECT_FALSE(parser.parseCommandHead(broken.data(), 24, out));
    EXPECT_EQ(out.get(), previous.get());

    ByteBuffer in;
    ASSERT_TRUE(in.allocate(24));
    ASSERT_TRUE(in.assign(kExampleHead.data(), 24));
    ASSERT_TRUE(parser.parseCommandHead(in, out));
    EXPECT_NE(out.get(), previous.get());
    // On success out holds a new object. Previous's count of 1 shows that out released its share
    // of the old one.
    EXPECT_EQ(previous.useCount(), 1);
    const auto* parsed = dynamic_cast<SDKCommandHeadInfo*>(out.get());
    ASSERT_NE(parsed, nullptr);
    EXPECT_EQ(parsed->getCommandId(), 30541);
    // The parser does not set a protocol type in the head it builds.
    EXPECT_EQ(parsed->getProtocolType(), 0);
}

TEST(CommandHeadParser, ParseFromBufferReadsFromTheCursor) {
    SDKCommandHeadParser parser;
    Bytes bytes = {0x01, 0x02};
    bytes.insert(bytes.end(), kExampleHead.begin(), kExampleHead.end());
    ByteBuffer in;
    ASSERT_TRUE(in.allocate(static_cast<int>(bytes.size())));
    ASSERT_TRUE(in.assign(bytes.data(), static_cast<uint32_t>(bytes.size())));
    SafePointer<CommandHeadInfo> out;
    // Parsing starts at the cursor, and the 0x01 there is not the magic.
    EXPECT_FALSE(parser.parseCommandHead(in, out));
    ASSERT_TRUE(in.consume(2));
    EXPECT_TRUE(parser.parseCommandHead(in, out));
    // The buffer holds 26 bytes. Consuming 2, then 1, leaves 23, so the successful parse did not
    // advance the cursor, and one more consumed byte leaves too few for a head.
    ASSERT_TRUE(in.consume(1));  // 23 bytes left
    EXPECT_FALSE(parser.parseCommandHead(in, out));
}

}  // namespace
