// The simulated device's own reader and writer, checked against bytes and
// texts written out by hand, so that the device cannot share a mistake with
// the library it tests.

#include <gtest/gtest.h>

#include "SimCommandWire.h"
#include "SimCredentials.h"

namespace {

using sim::Bytes;

// Only the body type, sequence and command id are set, and every other field keeps its default.
// Both sides pass through sim::hex before comparing, so a mismatch shows as two hex texts.
TEST(SimCommandWire, HeadBytesMatchTheHandWrittenExample)
{
    sim::CommandHead head;
    head.bodyType = 1;
    head.sequence = 5;
    head.commandId = 30541;
    const Bytes expected = {0xAF, 0xAF, 0x00, 0x01, 0x00, 0x05, 0x00, 0x00, 0x00, 0x00, 0x77, 0x4D,
                            0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x3E, 0x23};
    EXPECT_EQ(sim::hex(sim::writeCommandHead(head)), sim::hex(expected));
}

TEST(SimCommandWire, HeadReaderChecksMagicEndAndCheckByte)
{
    sim::CommandHead head;
    head.sequence = 0x1234;
    head.commandId = 11001;
    head.sessionId = -2;
    head.payloadLength = 67;
    const Bytes good = sim::writeCommandHead(head);
    sim::CommandHead read;
    // This is an ASSERT because the field checks below mean nothing if the round trip itself
    // fails.
    ASSERT_EQ(sim::readCommandHead(good.data(), good.size(), read), sim::HeadCheck::Ok);
    EXPECT_EQ(read.sequence, 0x1234);
    EXPECT_EQ(read.commandId, 11001);
    EXPECT_EQ(read.sessionId, -2);
    EXPECT_EQ(read.payloadLength, 67);

    struct Case { std::size_t index; sim::HeadCheck expected; };
    // Each case flips the lowest bit of one byte in a fresh copy of a valid head. Bytes 0 and 1
    // break the magic, byte 23 the end byte, byte 22 the check byte itself, and byte 9 a byte the
    // check byte covers, so the reader must name the check that failed.
    for (const Case& c : {Case{0, sim::HeadCheck::BadMagic}, Case{1, sim::HeadCheck::BadMagic},
                          Case{23, sim::HeadCheck::BadEndByte}, Case{22, sim::HeadCheck::BadCheckByte},
                          Case{9, sim::HeadCheck::BadCheckByte}}) {
        Bytes bad = good;
        bad[c.index] ^= 0x01;
        EXPECT_EQ(sim::readCommandHead(bad.data(), bad.size(), read), c.expected) << "byte " << c.index;
    }
    // One byte short of the 24-byte head gives Short, whatever the content.
    EXPECT_EQ(sim::readCommandHead(good.data(), 23, read), sim::HeadCheck::Short);
}

TEST(SimCommandWire, BodyTextIsTheDeclarationAndTabIndentedElements)
{
    sim::XmlElement result("Result");
    result.set("Code", 0);
    sim::XmlElement list("HostNetworkList");
    sim::XmlElement item("HostNetwork");
    item.set("NetId", 1).set("LocalIp", "a&b");
    list.children.push_back(item);
    // Attributes keep the order in which they were set, and the ampersand is escaped. The
    // declaration ends in CRLF while every other line ends in LF.
    EXPECT_EQ(sim::writeXmlBody({result, list}),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
              "<Parameters Version=\"1\">\n"
              "\t<Result Code=\"0\" />\n"
              "\t<HostNetworkList>\n"
              "\t\t<HostNetwork NetId=\"1\" LocalIp=\"a&amp;b\" />\n"
              "\t</HostNetworkList>\n"
              "</Parameters>\n");
    // With no records, the root closes itself instead of getting an empty body.
    EXPECT_EQ(sim::writeXmlBody({}),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Parameters Version=\"1\" />\n");

    std::vector<sim::XmlElement> records;
    std::string root;
    // The root's name comes back through the optional pointer, and the escaped attribute reads
    // back unescaped.
    ASSERT_TRUE(sim::readXmlBody(sim::writeXmlBody({result, list}), records, &root));
    EXPECT_EQ(root, "Parameters");
    ASSERT_EQ(records.size(), 2u);
    ASSERT_NE(records[1].child("HostNetwork"), nullptr);
    EXPECT_EQ(*records[1].child("HostNetwork")->attribute("LocalIp"), "a&b");
    // The records are cleared so that the refused inputs are judged on an empty vector.
    records.clear();
    EXPECT_FALSE(sim::readXmlBody("not xml <<<", records));
    EXPECT_FALSE(sim::readXmlBody("", records));
}

TEST(SimCommandWire, StreamReaderWaitsForWholeMessagesAndRefusesBadHeads)
{
    sim::CommandHead head;
    head.commandId = 11002;
    const Bytes one = sim::writeCommandMessage(head, "<a />");
    head.sequence = 1;
    const Bytes two = sim::writeCommandMessage(head, "");
    Bytes stream = one;
    stream.insert(stream.end(), two.begin(), two.end());

    sim::CommandStreamReader reader;
    sim::CommandHead got;
    std::string body;
    // All but the last byte of the first message are fed one at a time, and each call to next must
    // report NeedMore.
    for (std::size_t i = 0; i < one.size() - 1; ++i) {
        reader.feed(&stream[i], 1);
        ASSERT_EQ(reader.next(got, body), sim::CommandStreamReader::Result::NeedMore) << i;
    }
    // The remaining bytes hold the end of the first message and all of the second. They are fed in
    // one call, and the two messages must come out one after the other.
    reader.feed(&stream[one.size() - 1], stream.size() - (one.size() - 1));
    ASSERT_EQ(reader.next(got, body), sim::CommandStreamReader::Result::Message);
    EXPECT_EQ(body, "<a />");
    ASSERT_EQ(reader.next(got, body), sim::CommandStreamReader::Result::Message);
    EXPECT_EQ(got.sequence, 1);
    EXPECT_EQ(body, "");
    EXPECT_EQ(reader.next(got, body), sim::CommandStreamReader::Result::NeedMore);

    // This reader accepts payloads of at most 100 bytes. Only the head announcing 101 is fed, so
    // Bad must come from the head alone, without waiting for the payload.
    sim::CommandStreamReader big(100);
    head.payloadLength = 101;
    const Bytes tooLong = sim::writeCommandHead(head);
    big.feed(tooLong.data(), tooLong.size());
    EXPECT_EQ(big.next(got, body), sim::CommandStreamReader::Result::Bad);
}

TEST(SimCommandWire, DatagramReaderWantsExactlyOneMessage)
{
    sim::CommandHead head;
    head.commandId = 30539;
    Bytes datagram = sim::writeCommandMessage(head, "<x />");
    sim::CommandHead got;
    std::string body;
    ASSERT_TRUE(sim::readCommandMessage(datagram, got, body));
    EXPECT_EQ(got.commandId, 30539);
    EXPECT_EQ(body, "<x />");
    datagram.push_back(0);
    // A single trailing byte after a whole message is enough to refuse the datagram.
    EXPECT_FALSE(sim::readCommandMessage(datagram, got, body));
    // Removing two bytes takes away the extra byte and one byte of the message, leaving the
    // datagram one byte short.
    datagram.resize(datagram.size() - 2);
    EXPECT_FALSE(sim::readCommandMessage(datagram, got, body));
    // Ten bytes are fewer than a whole head, so this is refused whatever they hold.
    EXPECT_FALSE(sim::readCommandMessage(Bytes(10, 0xAF), got, body));
}

TEST(SimCredentials, ScrambledTextsWorkedOutByHand)
{
    struct Case { const char* plain; const char* scrambled; };
    for (const Case& c : {Case{"admin", "2yvCIbyu"}, Case{"12345", "i32cfOeu"}, Case{"ab", "2y2v"},
                          Case{"abc", "2y3MSA=="}, Case{"secret", "ySrMOrfacw=="}}) {
        // Each pair is checked both ways: scrambling the plain text, and descrambling back to it.
        EXPECT_EQ(sim::scrambleCredential(c.plain), c.scrambled);
        std::string plain;
        ASSERT_TRUE(sim::descrambleCredential(c.scrambled, plain)) << c.scrambled;
        EXPECT_EQ(plain, c.plain);
    }
    // The output starts non-empty, to show that an empty input clears it rather than leaving it
    // untouched.
    std::string plain = "x";
    EXPECT_TRUE(sim::descrambleCredential("", plain));
    EXPECT_EQ(plain, "");
    // Not base64, or not ending in the zero byte: refused.
    EXPECT_FALSE(sim::descrambleCredential("admin", plain));
    // The space makes this text invalid as base64.
    EXPECT_FALSE(sim::descrambleCredential("2yvC Iby", plain));
    // This differs from the valid text for "admin" only in its last character.
    EXPECT_FALSE(sim::descrambleCredential("2yvCIbyv", plain));
}

} // namespace
