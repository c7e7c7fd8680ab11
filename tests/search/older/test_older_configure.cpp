// The configure command (401) and the response (5), against bytes written out
// by hand.

#include <gtest/gtest.h>

#include <string>

#include "HandBytes.h"
#include "OlderConfigure.h"

using namespace hand;

namespace {

// The command head of the configure command: type 401, body length 403.
const Bytes kConfigureHead = hex("00 00 01 91") + hex("01") + zeros(64) + hex("00") + hex("00 00") + hex("00 00 01 93");

// The parameter block for device ABC over IPv4: only DeviceId and IPProtoVer.
const Bytes kParamAbc = field("ABC", 32)
                      + hex("00000000 00000000 00000000 00000000 00000000")   // type, camera, com, alarm in/out
                      + hex("00000001")                                        // IPProtoVer
                      + hex("00000000")                                        // ImageFormatId
                      + zeros(3 * (4 + 8)) + zeros(3 * 4);

// The host-network record of the worked example.
const Bytes kRecordAbc = field("ABC", 32) + hex("00000000") + hex("00")
                       + ascii("192.168.1.100") + zeros(48 - 13)
                       + ascii("255.255.255.0") + zeros(48 - 13)
                       + ascii("192.168.1.1") + zeros(48 - 11)
                       + hex("00") + zeros(48) + zeros(48)
                       + hex("0000 0000 0000") + hex("00000001") + hex("00000001");

// Matches kRecordAbc: a static address with mask and gateway, and IP version 1, with the adapter
// type left at its default of 1.
DeviceNetwork exampleNetwork()
{
    DeviceNetwork n;
    n.setDeviceId("ABC");
    n.setIPProtoVer(1);
    n.setAutoGetIpFlag(false);
    n.setLocalIp("192.168.1.100");
    n.setLocalSubnetMask("255.255.255.0");
    n.setGateway("192.168.1.1");
    return n;
}

ConfigureHostNetworkCommand exampleCommand()
{
    // Only DeviceId and IPProtoVer are set, so every other parameter field encodes as zero, as in
    // kParamAbc.
    DeviceParam param;
    param.setDeviceId("ABC");
    param.setIPProtoVer(1);
    ConfigureHostNetworkCommand command;
    command.setDeviceNetwork(exampleNetwork());
    command.setOperatorType(1);
    command.setDeviceParam(param);
    return command;
}

// The length field is passed apart from the body, so a test can make the head disagree with the
// bytes that follow.
Bytes responseBody(const char* hexBody, std::uint32_t bodyLengthField)
{
    const Bytes body = hex(hexBody);
    const unsigned char len[4] = {static_cast<unsigned char>(bodyLengthField >> 24),
                                  static_cast<unsigned char>(bodyLengthField >> 16),
                                  static_cast<unsigned char>(bodyLengthField >> 8),
                                  static_cast<unsigned char>(bodyLengthField)};
    // A 76-byte command head of type 5 followed by the body.
    return hex("00 00 00 05 01") + zeros(64) + hex("00 00 00") + Bytes(len, len + 4) + body;
}

} // namespace

TEST(ConfigureHostNetworkCommand, WorkedExampleEncodesTo479Bytes)
{
    ASSERT_EQ(kParamAbc.size(), 108u);
    ASSERT_EQ(kRecordAbc.size(), 292u);
    ConfigureHostNetworkCommand command = exampleCommand();
    ByteBuffer out;
    ASSERT_EQ(command.encode(out), 0);
    // 76 head + 108 parameter block + 3 bytes (operator type 01, config type 00 0C) + 292 record =
    // 479, and the head length is 403 = 108 + 3 + 292.
    EXPECT_EQ(out.length(), 479u);
    EXPECT_EQ(unread(out), kConfigureHead + kParamAbc + hex("01 00 0C") + kRecordAbc);
}

TEST(ConfigureHostNetworkCommand, WholeDatagramIs503Bytes)
{
    ConfigureHostNetworkCommand command = exampleCommand();
    ByteBuffer buf;
    ASSERT_EQ(command.encode(buf), 0);
    TransportPacket packet;
    // The encoded command becomes the payload and the same buffer receives the built datagram.
    packet.setPayload(buf);
    ASSERT_EQ(packet.build(buf), 0);
    // The transport length 000001DF is 479, the command size, and 24 + 479 = 503.
    const Bytes transport = hex("FF 01 00000001 00000001 00 00000000 0000 000000 000001DF");
    EXPECT_EQ(unread(buf), transport + kConfigureHead + kParamAbc + hex("01 00 0C") + kRecordAbc);
    EXPECT_EQ(buf.length(), 503u);
}

TEST(ConfigureHostNetworkCommand, AllFieldsLandAtTheirOffsets)
{
    DeviceNetwork n;
    n.setDeviceId("D");
    n.setNetId(0x01020304);
    n.setAutoGetIpFlag(true);
    n.setLocalIp("I");
    n.setLocalSubnetMask("M");
    n.setGateway("G");
    n.setAutoGetDNSFlag(true);
    n.setPrimaryDNSIp("P");
    n.setSpareDNSIp("S");
    n.setControlPort(0x1122);
    n.setRegisterPort(0x3344);
    n.setHttpPort(0x5566);
    n.setIPProtoVer(2);
    n.setAdapterType(0x0A0B0C0D);
    DeviceParam p;
    p.setDeviceId("Q");
    p.setDeviceType(0x11);
    p.setCameraId(0x12);
    p.setComId(0x13);
    p.setAlarmInId(0x14);
    p.setAlarmOutId(0x15);
    p.setIPProtoVer(2);
    p.setImageFormatId(0x17);
    p.setReserveBuf(1, "r1", 2);
    p.setReserveBuf(2, "abcdefghij", 10);
    p.setReserveBuf(3, "", 0);
    p.setReserveValue(1, -1);
    p.setReserveValue(2, 0x21);
    p.setReserveValue(3, 0x22);
    ConfigureHostNetworkCommand command;
    command.setDeviceNetwork(n);
    command.setDeviceParam(p);
    command.setOperatorType(9);
    ByteBuffer out;
    ASSERT_EQ(command.encode(out), 0);
    // Each reserve buffer is a 4-byte length plus 8 bytes. "r1" keeps length 2 and is zero-padded,
    // length 10 is cut to 8 bytes "abcdefgh", and length 0 gives zeros. -1 becomes FFFFFFFF.
    const Bytes param = field("Q", 32) + hex("00000011 00000012 00000013 00000014 00000015 00000002 00000017")
                      + hex("00000002") + field("r1", 8) + hex("00000008") + ascii("abcdefgh")
                      + hex("00000000") + zeros(8) + hex("FFFFFFFF 00000021 00000022");
    // The record holds a 4-byte network ID, 1-byte flags, 48-byte address texts, 16-bit ports,
    // then 4-byte IP version and adapter type, all big-endian.
    const Bytes record = field("D", 32) + hex("01020304 01") + field("I", 48) + field("M", 48) + field("G", 48)
                       + hex("01") + field("P", 48) + field("S", 48) + hex("1122 3344 5566 00000002 0A0B0C0D");
    EXPECT_EQ(unread(out), kConfigureHead + param + hex("09 00 0C") + record);
}

TEST(ConfigureHostNetworkCommand, DecodesTheHandWrittenCommand)
{
    ByteBuffer in;
    load(in, kConfigureHead + kParamAbc + hex("01 00 0C") + kRecordAbc);
    ConfigureHostNetworkCommand command;
    ASSERT_EQ(command.decode(in), 0);
    EXPECT_TRUE(command.getDeviceNetwork() == exampleNetwork());
    EXPECT_STREQ(command.getDeviceParam().getDeviceId(), "ABC");
    EXPECT_EQ(command.getDeviceParam().getIPProtoVer(), 1);
    EXPECT_EQ(command.getOperatorType(), 1);
    // The config type 00 0C reads back as 12.
    EXPECT_EQ(command.getConfigType(), 12);
}

TEST(ConfigureHostNetworkCommand, DecodeFailures)
{
    struct Case
    {
        const char* name;
        Bytes bytes;
        int decodeConfigure;
        int decode;
    };
    Bytes wrongType = kConfigureHead;
    wrongType[3] = 0x92;
    const Bytes full = kConfigureHead + kParamAbc + hex("01 00 0C") + kRecordAbc;
    Bytes negativeCount = full;
    negativeCount[76 + 60] = 0xFF;
    negativeCount[76 + 61] = 0xFF;
    negativeCount[76 + 62] = 0xFF;
    negativeCount[76 + 63] = 0xFF;
    // decodeConfigure takes config type 3 and a record one byte short, where decode gives -401 and
    // -404. Both give -401 for type 402 and -402 when fewer than 187 bytes cut the head or the
    // operator and config bytes. Both give -404 for a ReserveBuf1Len of -1 at offset 76 + 60.
    const Case cases[] = {
        {"config type 3", kConfigureHead + kParamAbc + hex("01 00 03") + kRecordAbc, 0, -401},
        {"type 402", wrongType + kParamAbc + hex("01 00 0C") + kRecordAbc, -401, -401},
        {"75 bytes", Bytes(full.begin(), full.begin() + 75), -402, -402},
        {"186 bytes", Bytes(full.begin(), full.begin() + 186), -402, -402},
        {"record one byte short", Bytes(full.begin(), full.end() - 1), 0, -404},
        {"negative reserve count", negativeCount, -404, -404},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ByteBuffer in;
        load(in, c.bytes);
        ConfigureHostNetworkCommand a;
        EXPECT_EQ(a.decodeConfigure(in), c.decodeConfigure);
        ConfigureHostNetworkCommand b;
        EXPECT_EQ(b.decode(in), c.decode);
    }
}

TEST(ConfigureHostNetworkCommand, FullWidthTextsDecode)
{
    Bytes record = kRecordAbc;
    for (int i = 0; i < 32; ++i)
        record[i] = 'K';
    // The local IP starts at offset 37 of the record, after the 32-byte ID, 4-byte network ID and
    // 1-byte flag.
    for (int i = 0; i < 48; ++i)
        record[37 + i] = '9';
    ByteBuffer in;
    load(in, kConfigureHead + kParamAbc + hex("01 00 0C") + record);
    ConfigureHostNetworkCommand command;
    ASSERT_EQ(command.decode(in), 0);
    EXPECT_EQ(std::string(command.getDeviceNetwork().getDeviceId()), std::string(32, 'K'));
    EXPECT_EQ(std::string(command.getDeviceNetwork().getLocalIp()), std::string(48, '9'));
    // The mask field after it is read on its own.
    EXPECT_STREQ(command.getDeviceNetwork().getLocalSubnetMask(), "255.255.255.0");
}

TEST(DeviceParam, ReserveCountsAreCutAndNegativeOnesRefused)
{
    Bytes block = kParamAbc;
    // A length of 20 is cut to the 8-byte buffer, while -1 makes the whole block refused.
    block[60 + 3] = 20;   // ReserveBuf1Len 20
    DeviceParam p;
    ASSERT_TRUE(p.decode(block.data()));
    EXPECT_EQ(p.getReserveBufLen(1), 8);
    block[60] = block[61] = block[62] = block[63] = 0xFF;   // -1
    EXPECT_FALSE(p.decode(block.data()));
    EXPECT_FALSE(p.decode(nullptr));
    EXPECT_FALSE(p.setReserveBuf(2, nullptr, 1));
    EXPECT_FALSE(p.setReserveBuf(2, "x", -1));
    // Unlike DeviceNetwork's setter, which refuses, this one cuts a 40-character ID to 32.
    EXPECT_FALSE(p.setDeviceId(nullptr));
    ASSERT_TRUE(p.setDeviceId("0123456789012345678901234567890123456789"));
    EXPECT_EQ(std::string(p.getDeviceId()), "01234567890123456789012345678901");
}

TEST(ConfigureCommand, XmlFormRoundTripsTheParameterBlock)
{
    DeviceParam p;
    p.setDeviceId("ABC");
    p.setRequestDeviceId("REQ");
    p.setCameraId(4);
    p.setIPProtoVer(2);
    p.setReserveBuf(2, "xy", 2);
    p.setReserveValue(3, 77);
    ConfigureHostNetworkCommand out;
    // Body format 2 replaces the 108-byte binary parameter block with XML text. The 292-byte
    // binary record still follows, which gives the length 76 + text + zero byte + 292.
    out.setBodyFormat(2);
    out.setDeviceParam(p);
    out.setOperatorType(1);
    out.setDeviceNetwork(exampleNetwork());
    std::string text;
    ASSERT_TRUE(out.buildXml(text));
    // All eighteen DeviceParam attributes are written, including RequestDeviceId, which has no
    // place in the binary block. OperatorType and ConfigType become attributes of the root.
    EXPECT_EQ(text,
              "<ConfigureCommand OperatorType=\"1\" ConfigType=\"12\">\n"
              "\t<DeviceParam DeviceId=\"ABC\" RequestDeviceId=\"REQ\" DeviceType=\"0\" CameraId=\"4\" ComId=\"0\" "
              "AlarmInId=\"0\" AlarmOutId=\"0\" IPProtoVer=\"2\" ImageFormatId=\"0\" ReserveBuf1=\"\" "
              "ReserveBuf1Len=\"0\" ReserveBuf2=\"xy\" ReserveBuf2Len=\"2\" ReserveBuf3=\"\" ReserveBuf3Len=\"0\" "
              "ReserveValue1=\"0\" ReserveValue2=\"0\" ReserveValue3=\"77\" />\n"
              "</ConfigureCommand>\n");
    ByteBuffer buf;
    ASSERT_EQ(out.encode(buf), 0);
    EXPECT_EQ(buf.length(), 76u + text.size() + 1 + 292);
    ConfigureHostNetworkCommand in;
    in.setBodyFormat(2);
    ASSERT_EQ(in.decode(buf), 0);
    EXPECT_STREQ(in.getDeviceParam().getDeviceId(), "ABC");
    EXPECT_STREQ(in.getDeviceParam().getRequestDeviceId(), "REQ");
    EXPECT_EQ(in.getDeviceParam().getCameraId(), 4);
    EXPECT_EQ(in.getDeviceParam().getReserveBufLen(2), 2);
    EXPECT_EQ(in.getDeviceParam().getReserveValue(3), 77);
    EXPECT_TRUE(in.getDeviceNetwork() == exampleNetwork());
}

TEST(ConfigureCommand, XmlFormRefusesTextWithoutItsElement)
{
    ConfigureCommand command;
    command.setBodyFormat(2);
    const std::string text = "<Other />";
    ByteBuffer in;
    // The 76 bytes of head have a zero length field, and a root other than ConfigureCommand gives
    // -402.
    load(in, hex("00 00 01 91 01") + zeros(71) + ascii(text) + zeros(1));
    EXPECT_EQ(command.decodeConfigure(in), -402);
    // No terminator inside the buffer: the text ends where the bytes end.
    load(in, hex("00 00 01 91 01") + zeros(71) + ascii("<ConfigureCommand><DeviceParam DeviceId=\"Z\"/></ConfigureCommand>"));
    EXPECT_EQ(command.decodeConfigure(in), 0);
    EXPECT_STREQ(command.getDeviceParam().getDeviceId(), "Z");
}

TEST(ResponseCommand, DecodesAndChecksTheBody)
{
    struct Case
    {
        const char* name;
        Bytes bytes;
        int expected;
    };
    // The 12-byte body holds request ID 00000191 (401), succeed flag and error number. A length
    // field that disagrees, or a body under 12 bytes, gives -404, while a longer consistent body
    // is accepted. 512 bytes in all is accepted and 513 refused. Type 16 gives -401 and fewer than
    // 76 bytes gives -402.
    const Case cases[] = {
        {"401 success", responseBody("00000191 00000000 00000000", 12), 0},
        {"body length field 16", responseBody("00000191 00000000 00000000", 16), -404},
        {"body of 11", responseBody("00000191 00000000 000000", 11), -404},
        {"longer body, consistent", responseBody("00000191 FFFFFFFF FFFFFF2E 00000000", 16), 0},
        {"513 bytes", responseBody(("00000191 00000000 00000000" + std::string(2 * (513 - 88), '0')).c_str(), 513 - 76), -404},
        {"512 bytes", responseBody(("00000191 00000000 00000000" + std::string(2 * (512 - 88), '0')).c_str(), 512 - 76), 0},
        {"type 16", hex("00 00 00 10 01") + zeros(67) + hex("00 00 00 0C") + hex("00000191 00000000 00000000"), -401},
        {"75 bytes", Bytes(75, 0), -402},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ByteBuffer in;
        load(in, c.bytes);
        ResponseCommand response;
        EXPECT_EQ(response.decode(in), c.expected);
        if (c.expected == 0) {
            EXPECT_EQ(response.getRequestId(), 401);
        }
    }
    ByteBuffer in;
    load(in, responseBody("00000191 FFFFFFFF FFFFFF2E", 12));
    ResponseCommand response;
    ASSERT_EQ(response.decode(in), 0);
    // Both fields read as signed 32-bit values: FFFFFFFF is -1 and FFFFFF2E is -210.
    EXPECT_EQ(response.getSucceedFlag(), -1);
    EXPECT_EQ(response.getErrorNo(), -210);
}

TEST(ConfigureCommand, XmlFormFindsTheRecordBehindTheReceivedText)
{
    // Written compactly, unlike the text this side would print.
    const std::string text =
        "<ConfigureCommand OperatorType=\"1\" ConfigType=\"12\"><DeviceParam DeviceId=\"ABC\" IPProtoVer=\"1\"/>"
        "</ConfigureCommand>";
    const Bytes body = ascii(text) + zeros(1) + kRecordAbc;
    ByteBuffer in;
    // The body length goes into the last two bytes of the head, after 67 zero bytes and two more
    // zeros.
    load(in, hex("00 00 01 91 01") + zeros(67) + hex("00 00") + Bytes{static_cast<std::uint8_t>(body.size() >> 8),
                                                                      static_cast<std::uint8_t>(body.size())}
                 + body);
    ConfigureHostNetworkCommand command;
    command.setBodyFormat(2);
    ASSERT_EQ(command.decode(in), 0);
    // The record starts after the head, the text and its zero byte, whatever the text's layout.
    EXPECT_EQ(command.configureBodyOffset(), 76 + static_cast<int>(text.size()) + 1);
    EXPECT_TRUE(command.getDeviceNetwork() == exampleNetwork());
    EXPECT_EQ(command.getDeviceParam().getIPProtoVer(), 1);
}
