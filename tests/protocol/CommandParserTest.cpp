/*
 * Checks the parsers that frame and unframe whole messages. createCommandProtocolParser gives
 * SDKCommandParser for protocol type 1 and BinCommandParser for type 3; each writes a 24-byte head
 * followed by a payload whose length the head carries. The SDK parser picks the body codec by
 * command id through createBodyParser and keeps the decoded records in a CommandBodyList. The
 * binary parser stores a signed 4-byte body code plus raw data. Refusal tests require bad input to
 * leave the caller's SafePointer unchanged, and trace tests pin exact stdout text under set trace
 * levels and source filters. The arguments of headBytes are body type, sequence, command id,
 * session id and payload length.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

#include "BinaryBodyParsers.h"
#include "CommandParam.h"
#include "CommandParser.h"
#include "ProtocolTestUtil.h"
#include "ProtocolTestRecords.h"
#include "SDKNormalXmlBodyParser.h"
#include "StdoutCapture.h"

namespace {

// Wraps the new command in a SafePointer before filling it, so the object is owned from the start.
// The head's protocol type stays at its default.
SafePointer<CommandParam> sdkCommand(int32_t commandId, uint16_t sequence, const CommandBodyList& body) {
    auto* command = new SDKCommandParam();
    SafePointer<CommandParam> holder(command);
    SDKCommandHeadInfo head;
    head.setCommandId(commandId);
    head.setSequence(sequence);
    command->setHeadInfo(head);
    command->setBodyList(body);
    return holder;
}

SafePointer<CommandParam> binCommand(int32_t bodyCode, const Bytes& data) {
    auto* command = new BinCommandParam();
    SafePointer<CommandParam> holder(command);
    command->setBodyCode(bodyCode);
    // setData is skipped for empty data, which leaves the default length of 0 instead of passing
    // an empty vector's data pointer.
    if (!data.empty()) command->setData(data.data(), static_cast<int32_t>(data.size()));
    return holder;
}

bool parseBytes(ICommandProtocolParser& parser, const Bytes& bytes, SafePointer<CommandParam>& out) {
    ByteBuffer in;
    fillBuffer(in, bytes);
    // Forces a zero length when there is nothing to parse, so the parser sees an empty buffer.
    if (bytes.empty()) in.setLength(0);
    return parser.parseCommand(in, out);
}

// ---- factory and command records -------------------------------------------------

TEST(CommandParserFactory, KnowsTypesOneAndThree) {
    std::unique_ptr<ICommandProtocolParser> sdk(createCommandProtocolParser(1));
    std::unique_ptr<ICommandProtocolParser> bin(createCommandProtocolParser(3));
    EXPECT_NE(dynamic_cast<SDKCommandParser*>(sdk.get()), nullptr);
    EXPECT_NE(dynamic_cast<BinCommandParser*>(bin.get()), nullptr);
    // Types 2 and 4 sit next to the known ones and still give nullptr.
    for (int type : {0, 2, 4, -1}) EXPECT_EQ(createCommandProtocolParser(type), nullptr);
}

TEST(CommandParam, NewCommandsHoldTheirDefaults) {
    SDKCommandParam sdk;
    // The command's own protocol type is 1, while the head inside it starts with defaults such as
    // command id 0.
    EXPECT_EQ(sdk.getProtocolType(), 1);
    EXPECT_EQ(sdk.getHeadInfo().getCommandId(), 0);
    EXPECT_TRUE(sdk.getBodyList().empty());

    BinCommandParam bin;
    EXPECT_EQ(bin.getProtocolType(), 3);
    EXPECT_EQ(bin.getBodyCode(), -1);
    EXPECT_EQ(bin.getDataLength(), 0);
    // A binary command starts with a zero-filled 1024-byte data area.
    EXPECT_EQ(bin.getDataCapacity(), 1024);
    for (int i = 0; i < 1024; ++i) ASSERT_EQ(bin.getData()[i], 0);
}

TEST(CommandParam, SetHeadInfoCopiesAllEightFields) {
    SDKCommandHeadInfo head;
    head.setProtocolType(1);
    head.setPayloadLength(77);
    head.setBodyType(3);
    head.setSequence(9);
    head.setFlagA(true);
    head.setFlagB(true);
    head.setCommandId(32504);
    head.setSessionId(12);
    SDKCommandParam command;
    command.setHeadInfo(head);
    const SDKCommandHeadInfo& copy = command.getHeadInfo();
    EXPECT_EQ(copy.getProtocolType(), 1);
    EXPECT_EQ(copy.getPayloadLength(), 77);
    EXPECT_EQ(copy.getBodyType(), 3);
    EXPECT_EQ(copy.getSequence(), 9);
    EXPECT_TRUE(copy.getFlagA());
    EXPECT_TRUE(copy.getFlagB());
    EXPECT_EQ(copy.getCommandId(), 32504);
    EXPECT_EQ(copy.getSessionId(), 12);
}

TEST(CommandParam, BinDataGrowsToExactLengthAndIsReused) {
    BinCommandParam command;
    Bytes big(1030, 0x5A);
    // 1030 exceeds the 1024 default, so the area grows to exactly the data length and no further.
    ASSERT_TRUE(command.setData(big.data(), 1030));
    EXPECT_EQ(command.getDataCapacity(), 1030);
    EXPECT_EQ(command.getDataLength(), 1030);
    const Bytes small = {1, 2, 3};
    ASSERT_TRUE(command.setData(small.data(), 3));
    // Smaller data reuses the larger area; only the length drops, to 3.
    EXPECT_EQ(command.getDataCapacity(), 1030);  // reused
    EXPECT_EQ(command.getDataLength(), 3);
    EXPECT_EQ(Bytes(command.getData(), command.getData() + 3), small);
    // A negative length or a null source is refused, and the earlier 3 bytes stay.
    EXPECT_FALSE(command.setData(small.data(), -1));
    EXPECT_FALSE(command.setData(nullptr, 2));
    EXPECT_EQ(command.getDataLength(), 3);
}

// ---- body codec by command id ------------------------------------------------------

TEST(BodyParserFactory, ChoosesTheCodecByCommandId) {
    enum Kind { Xml, Ptz, FileRead, Snapshot, ComWrite, Import };
    struct Case {
        int commandId;
        Kind kind;
    };
    // Each listed id has a codec of its own. The ids just below and above them, such as 14005 and
    // 14007 around 14006, still get XML.
    const Case cases[] = {
        {14006, Ptz},      {15020, FileRead}, {47005, FileRead}, {31026, Snapshot}, {32743, Snapshot},
        {33028, Snapshot}, {33031, Snapshot}, {33019, ComWrite}, {33026, Import},   {33029, Import},
        // Every other id, requests of the binary replies included, gets the XML codec.
        {0, Xml},          {-1, Xml},         {11001, Xml},      {14005, Xml},      {14007, Xml},
        {15019, Xml},      {15021, Xml},      {31025, Xml},      {31041, Xml},      {32742, Xml},
        {33018, Xml},      {33020, Xml},      {33027, Xml},      {33030, Xml},      {47006, Xml},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<ICommandBodyParser> codec = createBodyParser(c.commandId);
        ASSERT_NE(codec, nullptr) << c.commandId;
        ICommandBodyParser* p = codec.get();
        bool matches = false;
        switch (c.kind) {
        case Xml: matches = dynamic_cast<SDKNormalXmlBodyParser*>(p) != nullptr; break;
        case Ptz: matches = dynamic_cast<PTZOperationBodyParser*>(p) != nullptr; break;
        case FileRead: matches = dynamic_cast<FileReadDataCommandBodyParser*>(p) != nullptr; break;
        case Snapshot: matches = dynamic_cast<RemoteSnapshotRespBodyParser*>(p) != nullptr; break;
        case ComWrite: matches = dynamic_cast<COMWriteDataCommandBodyParser*>(p) != nullptr; break;
        case Import: matches = dynamic_cast<ParamImportReqBodyParser*>(p) != nullptr; break;
        }
        EXPECT_TRUE(matches) << c.commandId;
    }
}

// ---- binary commands ---------------------------------------------------------------

TEST(BinCommandParser, EmptyDataFramesTo28Bytes) {
    BinCommandParser parser;
    ByteBuffer out;
    // binCommand sets no head, so sequence and command are 0. The payload of 4 is the body code
    // alone, giving 28 bytes in all. The check 0x07 is body type 0x03 XOR payload 0x04, since the
    // magic bytes cancel.
    ASSERT_TRUE(parser.createCommand(binCommand(-1, {}), out));
    const Bytes expected = {0xAF, 0xAF, 0x00, 0x03, 0x00, 0x00, 0x00, 0x00,  // magic, body type 3, sequence 0
                            0x00, 0x00, 0x00, 0x00,                          // command 0
                            0x00, 0x00, 0x00, 0x00,                          // session 0
                            0x00, 0x00, 0x00, 0x04,                          // payload 4
                            0x00, 0x00, 0x07, 0x23,                          // check, end
                            0xFF, 0xFF, 0xFF, 0xFF};                         // body code -1
    EXPECT_EQ(bufferBytes(out), expected);
}

TEST(BinCommandParser, FramesBodyCodeAndData) {
    BinCommandParser parser;
    ByteBuffer out;
    ASSERT_TRUE(parser.createCommand(binCommand(0x01020304, {0xDE, 0xAD}), out));
    // A payload of 6 counts the 4-byte big-endian code plus the two data bytes.
    const Bytes expected = concat(headBytes(3, 0, 0, 0, 6), {0x01, 0x02, 0x03, 0x04, 0xDE, 0xAD});
    EXPECT_EQ(bufferBytes(out), expected);
}

TEST(BinCommandParser, ParsesCodeAndDataAndGrowsForLongData) {
    BinCommandParser parser;
    SafePointer<CommandParam> out;
    // This head says body type 1, yet the binary parser reads it anyway and copies sequence,
    // command and session into the command's head.
    ASSERT_TRUE(parseBytes(parser, concat(headBytes(1, 3, 777, 5, 4), {0x00, 0x00, 0x00, 0x2A}), out));
    auto* bin = dynamic_cast<BinCommandParam*>(out.get());
    ASSERT_NE(bin, nullptr);
    EXPECT_EQ(bin->getBodyCode(), 42);
    EXPECT_EQ(bin->getDataLength(), 0);
    EXPECT_EQ(bin->getHeadInfo().getCommandId(), 777);
    EXPECT_EQ(bin->getHeadInfo().getSequence(), 3);
    EXPECT_EQ(bin->getHeadInfo().getSessionId(), 5);
    // Parsing leaves the head's protocol type at 0.
    EXPECT_EQ(bin->getHeadInfo().getProtocolType(), 0);

    Bytes data(1030);
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i);
    // A payload of 1034 is 4 code bytes plus 1030 data bytes, so the data area grows from 1024 to
    // exactly 1030.
    ASSERT_TRUE(parseBytes(parser, concat(concat(headBytes(3, 0, 1, 0, 1034), be32(-7)), data), out));
    bin = dynamic_cast<BinCommandParam*>(out.get());
    ASSERT_NE(bin, nullptr);
    EXPECT_EQ(bin->getBodyCode(), -7);
    EXPECT_EQ(bin->getDataLength(), 1030);
    EXPECT_EQ(bin->getDataCapacity(), 1030);
    EXPECT_EQ(Bytes(bin->getData(), bin->getData() + 1030), data);
}

// ---- refusals ---------------------------------------------------------------------

TEST(CommandParsers, RefuseCommandsOfTheOtherKindAndEmptyOnes) {
    SDKCommandParser sdk;
    BinCommandParser bin;
    ByteBuffer out;
    // Each parser refuses a command of the other protocol type, and also an empty pointer.
    EXPECT_FALSE(sdk.createCommand(binCommand(1, {}), out));
    EXPECT_FALSE(bin.createCommand(sdkCommand(11001, 0, {}), out));
    EXPECT_FALSE(sdk.createCommand(SafePointer<CommandParam>(), out));
    EXPECT_FALSE(bin.createCommand(SafePointer<CommandParam>(), out));
    // A command whose protocol type says 1 but that is no SDK command.
    struct Odd : CommandParam {
        Odd() : CommandParam(1) {}
    };
    // The protocol type alone is not enough; the SDK parser also needs the SDKCommandParam type.
    EXPECT_FALSE(sdk.createCommand(SafePointer<CommandParam>(new Odd()), out));
}

// Messages that both parsers must refuse without reading past the input.
TEST(CommandParsers, RefuseMalformedMessagesAndKeepTheOutput) {
    struct Case {
        const char* what;
        Bytes bytes;
    };
    // The cases are: no bytes, a head one byte short, a wrong check byte, a payload that claims 8
    // bytes but has 4, a claimed length of INT_MAX, and negative lengths. None of them may make a
    // parser read beyond the bytes given.
    const Case cases[] = {
        {"nothing", {}},
        {"23 head bytes", [] {
             Bytes b = headBytes(1, 0, 11001, 0, 0);
             b.pop_back();
             return b;
         }()},
        {"bad check byte", [] {
             Bytes b = concat(headBytes(3, 0, 1, 0, 4), be32(1));
             b[22] ^= 0xFF;
             return b;
         }()},
        {"payload shorter than claimed", concat(headBytes(3, 0, 1, 0, 8), be32(1))},
        {"claims INT_MAX", concat(headBytes(3, 0, 1, 0, INT_MAX), be32(1))},
        {"negative payload", concat(headBytes(3, 0, 1, 0, -1), be32(1))},
        {"very negative payload", concat(headBytes(3, 0, 1, 0, INT_MIN), be32(1))},
    };
    SDKCommandParser sdk;
    BinCommandParser bin;
    for (const Case& c : cases) {
        // Each case gets a fresh previous, so the identity check shows whether either parser
        // replaced the output.
        SafePointer<CommandParam> previous(new BinCommandParam());
        SafePointer<CommandParam> out = previous;
        EXPECT_FALSE(parseBytes(sdk, c.bytes, out)) << c.what;
        EXPECT_FALSE(parseBytes(bin, c.bytes, out)) << c.what;
        EXPECT_EQ(out.get(), previous.get()) << c.what;
    }
}

TEST(BinCommandParser, RefusesPayloadsShorterThanTheBodyCode) {
    BinCommandParser parser;
    for (int length = 0; length < 4; ++length) {
        SafePointer<CommandParam> out;
        // Lengths 0 to 3 are refused even with that many bytes present, because the body code
        // needs 4; out stays empty.
        EXPECT_FALSE(parseBytes(parser, concat(headBytes(3, 0, 1, 0, length), Bytes(length, 0x11)), out)) << length;
        EXPECT_EQ(out.get(), nullptr);
    }
}

TEST(CommandParsers, ExtraBytesAfterThePayloadAreIgnored) {
    BinCommandParser parser;
    SafePointer<CommandParam> out;
    // A payload of 4 ends at the body code, so the two 0xEE bytes after it are neither data nor an
    // error.
    ASSERT_TRUE(parseBytes(parser, concat(concat(headBytes(3, 0, 1, 0, 4), be32(9)), {0xEE, 0xEE}), out));
    EXPECT_EQ(dynamic_cast<BinCommandParam&>(*out).getDataLength(), 0);
}

// ---- SDK commands ------------------------------------------------------------------

const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";

TEST(SDKCommandParser, FramesALoginRequest) {
    SDKCommandParser parser;
    ByteBuffer out;
    ASSERT_TRUE(parser.createCommand(sdkCommand(11001, 0x0102, {userParamRecord("dXNlcg==", "cGFzcw==")}), out));
    // The XML codec writes the declaration ending in CRLF, then tab-indented records inside a
    // Parameters element, each line ending in LF.
    const std::string body = kDeclaration +
                             "<Parameters Version=\"1\">\n"
                             "\t<UserParam UserName=\"dXNlcg==\" Password=\"cGFzcw==\" Desc=\"\" />\n"
                             "</Parameters>\n";
    ASSERT_EQ(body.size(), 142u);
    // Head: body type 1, sequence 0x0102, command 11001 (0x2AF9), session 0, payload 142 (0x8E).
    const Bytes head = {0xAF, 0xAF, 0x00, 0x01, 0x01, 0x02, 0x00, 0x00, 0x00, 0x00, 0x2A, 0xF9,
                        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x8E, 0x00, 0x00, 0x5F, 0x23};
    EXPECT_EQ(bufferBytes(out), concat(head, textBytes(body)));
    // The buffer is sized to head plus body: 24 plus 142 is 166 bytes.
    EXPECT_EQ(out.capacity(), 24u + 142u);
}

TEST(SDKCommandParser, BinaryCodecBodiesStillSayBodyTypeOne) {
    SDKCommandParser parser;
    ByteBuffer out;
    ASSERT_TRUE(parser.createCommand(sdkCommand(14006, 0, {ptzOperation(1, 1, "Up", "")}), out));
    // The 14006 codec writes 22 binary bytes, yet the SDK parser still puts body type 1 in the
    // head.
    const Bytes expected = concat(headBytes(1, 0, 14006, 0, 22),
                                  {0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 2, 'U', 'p', 0, 0, 0, 0, 0, 0, 0, 1});
    EXPECT_EQ(bufferBytes(out), expected);
}

TEST(SDKCommandParser, ParsesAnAdapterListReply) {
    const std::string body = kDeclaration +
                             "<Parameters Version=\"1\">\n"
                             "\t<Result Code=\"0\" />\n"
                             "\t<HostNetworkList>\n"
                             "\t\t<HostNetwork NetId=\"1\" LocalIp=\"192.168.1.10\" />\n"
                             "\t\t<HostNetwork NetId=\"2\" LocalIp=\"10.0.0.2\" />\n"
                             "\t</HostNetworkList>\n"
                             "</Parameters>\n";
    SDKCommandParser parser;
    SafePointer<CommandParam> out;
    // The head says body type 3, yet the command id chooses the XML codec.
    ASSERT_TRUE(parseBytes(parser, concat(headBytes(3, 77, 32505, 9, static_cast<int32_t>(body.size())), textBytes(body)),
                           out));
    auto* command = dynamic_cast<SDKCommandParam*>(out.get());
    ASSERT_NE(command, nullptr);
    // Parsing builds an SDKCommandParam with protocol type 1, while the head it holds keeps
    // protocol type 0.
    EXPECT_EQ(command->getProtocolType(), 1);
    const SDKCommandHeadInfo& head = command->getHeadInfo();
    EXPECT_EQ(head.getProtocolType(), 0);
    // The body type read from the wire is kept, even though it did not choose the codec.
    EXPECT_EQ(head.getBodyType(), 3);
    EXPECT_EQ(head.getSequence(), 77);
    EXPECT_EQ(head.getCommandId(), 32505);
    EXPECT_EQ(head.getSessionId(), 9);
    EXPECT_EQ(head.getPayloadLength(), static_cast<int32_t>(body.size()));
    const CommandBodyList& records = command->getBodyList();
    ASSERT_EQ(records.size(), 2u);
    // Records follow element order: the Result comes first, then the HostNetworkList as a single
    // container record.
    EXPECT_EQ(recordAs<EtResult>(records, 0)->getCode(), 0);
    auto* list = recordAs<DomainVectorContainer<HostNetwork>>(records, 1);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->domainList().size(), 2u);
    EXPECT_EQ(list->domainList()[1].getLocalIp(), "10.0.0.2");
}

TEST(SDKCommandParser, ParsesABinaryBodyByCommandId) {
    SDKCommandParser parser;
    SafePointer<CommandParam> out;
    // Command 31026 picks the snapshot reply codec, which yields a DataBuffer followed by an
    // EtResult.
    ASSERT_TRUE(parseBytes(parser, concat(headBytes(1, 0, 31026, 0, 9), {0, 0, 0, 1, 0, 0, 0, 0, 0x42}), out));
    const CommandBodyList& records = dynamic_cast<SDKCommandParam&>(*out).getBodyList();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_NE(recordAs<DataBuffer>(records, 0), nullptr);
    EXPECT_EQ(recordAs<EtResult>(records, 1)->getCode(), 0);
}

TEST(SDKCommandParser, RoundTripKeepsHeadAndRecords) {
    SDKCommandParser parser;
    ByteBuffer wire;
    // 40000 fits the 16-bit sequence field. Writing and then reading the same buffer must give
    // back the sequence, body type 1 and the record.
    ASSERT_TRUE(parser.createCommand(sdkCommand(11002, 40000, {resultRecord(-3)}), wire));
    SafePointer<CommandParam> out;
    ASSERT_TRUE(parser.parseCommand(wire, out));
    auto& command = dynamic_cast<SDKCommandParam&>(*out);
    EXPECT_EQ(command.getHeadInfo().getSequence(), 40000);
    EXPECT_EQ(command.getHeadInfo().getBodyType(), 1);
    EXPECT_EQ(recordAs<EtResult>(command.getBodyList(), 0)->getCode(), -3);
}

TEST(SDKCommandParser, EmptyXmlPayloadFailsInTheCodecAndIsLogged) {
    TraceSettingsGuard guard;
    setTraceThreshold(1);
    SDKCommandParser parser;
    SafePointer<CommandParam> out;
    StdoutCapture output;
    // A zero-length XML payload passes the framing checks and fails in the codec. At level 1 the
    // parser logs that failure with the command id.
    EXPECT_FALSE(parseBytes(parser, headBytes(1, 0, 11002, 0, 0), out));
    EXPECT_EQ(output.take(),
              "SDKCommandParser::parseCommand  nCommandId = 11002 parseCommandBody failed \n");
    EXPECT_EQ(out.get(), nullptr);
}

TEST(SDKCommandParser, RefusedBodyIsLoggedOnCreate) {
    TraceSettingsGuard guard;
    setTraceThreshold(1);
    SDKCommandParser parser;
    ByteBuffer out;
    StdoutCapture output;
    // The PTZ codec refuses an EtResult record, and the parser logs the failure with the command
    // id.
    EXPECT_FALSE(parser.createCommand(sdkCommand(14006, 0, {resultRecord(0)}), out));
    EXPECT_EQ(output.take(),
              "SDKCommandParser::createCommand  nCommandId = 14006 createCommandBody failed \n");
}

TEST(SDKCommandParser, ReceivedMessagesAreTracedAtLevelThreeWithCredentialsMasked) {
    TraceSettingsGuard guard;
    setTraceThreshold(3);
    const std::string body = "<Parameters Version=\"1\">\n"
                             "\t<UserParam UserName=\"admin\" Password=\"123456\" Desc=\"\" />\n"
                             "</Parameters>\n";
    SDKCommandParser parser;
    SafePointer<CommandParam> out;
    StdoutCapture output;
    // The body is 97 bytes and has no XML declaration. At level 3 the parser prints the payload
    // length, the command id and the body text, then the codec name. User name and password appear
    // as *** only in that trace.
    ASSERT_TRUE(parseBytes(parser, concat(headBytes(1, 0, 11001, 0, 97), textBytes(body)), out));
    EXPECT_EQ(output.take(),
              "recv:nPayloadLength =97\n\n"
              "recv:nCommandID =11001\n"
              " <Parameters Version=\"1\">\n"
              "\t<UserParam UserName=\"***\" Password=\"***\" Desc=\"\" />\n"
              "</Parameters>\n"
              "\n"
              "SDKCommandParser::parseCommand  CommandBodyParser name is SDKNormalXmlBodyParser\n");
    // The record itself keeps its values.
    EXPECT_EQ(recordAs<UserParam>(dynamic_cast<SDKCommandParam&>(*out).getBodyList(), 0)->getPassword(), "123456");
}

TEST(SDKCommandParser, ANegativePayloadLengthIsTracedThenRefused) {
    TraceSettingsGuard guard;
    setTraceThreshold(3);
    SDKCommandParser parser;
    SafePointer<CommandParam> out;
    StdoutCapture output;
    EXPECT_FALSE(parseBytes(parser, concat(headBytes(1, 0, 11002, 0, -1), be32(1)), out));
    // The negative length is printed before it is refused, and no command id line follows.
    EXPECT_EQ(output.take(), "recv:nPayloadLength =-1\n\n");
    EXPECT_EQ(out.get(), nullptr);
}

TEST(SDKCommandParser, BinaryBodiesAreTracedWithTheirCodecName) {
    TraceSettingsGuard guard;
    setTraceThreshold(3);
    SDKCommandParser parser;
    SafePointer<CommandParam> out;
    StdoutCapture output;
    // n = 1, code 0, one data byte 'A': the text ends at the first zero byte.
    ASSERT_TRUE(parseBytes(parser, concat(headBytes(1, 0, 31026, 0, 9), {0, 0, 0, 1, 0, 0, 0, 0, 'A'}), out));
    EXPECT_EQ(output.take(),
              "recv:nPayloadLength =9\n\n"
              "recv:nCommandID =31026\n"
              " \n"
              "SDKCommandParser::parseCommand  CommandBodyParser name is RemoteSnapshotRespBodyParser\n");
}

// The source names that the trace filter selects by.
TEST(SDKCommandParser, TracesCarryTheirSourceFileNames) {
    TraceSettingsGuard guard;
    setTraceThreshold(3);
    SDKCommandParser parser;
    ByteBuffer wire;
    SafePointer<CommandParam> out;

    // With only the parser's source selected, the successful create prints nothing, while the
    // failing parse prints all of its receive, codec and failure lines.
    setTraceFilter({".\\SDKCommandParser.cpp"});
    StdoutCapture output;
    ASSERT_TRUE(parser.createCommand(sdkCommand(11002, 0, {resultRecord(0)}), wire));
    EXPECT_FALSE(parseBytes(parser, headBytes(1, 0, 11002, 0, 0), out));
    EXPECT_EQ(output.take(),
              "recv:nPayloadLength =0\n\n"
              "recv:nCommandID =11002\n"
              " \n"
              "SDKCommandParser::parseCommand  CommandBodyParser name is SDKNormalXmlBodyParser\n"
              "SDKCommandParser::parseCommand  nCommandId = 11002 parseCommandBody failed \n");

    // With only the XML codec's source selected, create prints the body it wrote, without the
    // declaration, followed by " \n".
    setTraceFilter({".\\SDKNormalXmlBodyParser.cpp"});
    // Restarts the capture after the earlier take.
    output.start();
    ASSERT_TRUE(parser.createCommand(sdkCommand(11002, 0, {resultRecord(0)}), wire));
    EXPECT_EQ(output.take(),
              "<Parameters Version=\"1\">\n\t<Result Code=\"0\" />\n</Parameters>\n \n");
}

TEST(SDKCommandParser, NothingIsPrintedAtTheDefaultLevel) {
    TraceSettingsGuard guard;
    SDKCommandParser parser;
    SafePointer<CommandParam> out;
    StdoutCapture output;
    // With no threshold set, neither the failed parse nor the successful create prints anything.
    EXPECT_FALSE(parseBytes(parser, headBytes(1, 0, 11002, 0, 0), out));
    ByteBuffer wire;
    EXPECT_TRUE(parser.createCommand(sdkCommand(11001, 0, {userParamRecord("a", "b")}), wire));
    EXPECT_EQ(output.take(), "");
}

}  // namespace
