// The three announcements of the older protocol and their conversion into
// the listener's records, against bytes and texts written out by hand.

#include <gtest/gtest.h>

#include <string>

#include "DeviceAccessParam.h"
#include "HandBytes.h"
#include "HostNetwork.h"
#include "MulticastCommandHandler.h"
#include "OlderAnnouncements.h"

using namespace hand;

namespace {

// Writes v as four big-endian bytes, e.g. 30001 becomes 00 00 75 31.
Bytes u32(std::uint32_t v)
{
    return Bytes{static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16),
                 static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
}

Bytes commandHead(std::uint32_t type, std::uint32_t bodyLength)
{
    // A 76-byte command head: 4-byte type, one byte 01, 64 zero bytes, three zero bytes, then the
    // 4-byte body length.
    return u32(type) + hex("01") + zeros(64) + hex("00 00 00") + u32(bodyLength);
}

Bytes transportHead(std::uint32_t payloadLength)
{
    // A 24-byte transport head: 20 fixed bytes starting with the mark FF, then the 4-byte length
    // of the command that follows.
    return hex("FF 01 00000001 00000001 00 00000000 0000 000000") + u32(payloadLength);
}

// A type-16 body: ID, maker id, type 7, maker name, versions, ports, IP.
const Bytes kBroadcastBody = field("DEV-16", 32) + field("MID", 32) + hex("00000007") + field("Maker", 32)
                           + hex("00000001 00000001 00000001") + field("HW-A", 16) + field("V1.2.3", 16)
                           + hex("00000001 00000001 00000001") + hex("7531 0005 1F90")
                           + field("198.18.1.2", 48);

// What a device sends as a type-20 body (zero byte included).
const std::string kBaseInfoXml =
    "<DeviceBaseInfo DeviceID=\"DEV-20\" DeviceName=\"cam\" DeviceType=\"3\" DeviceIP=\"198.18.1.3\" "
    "DevicePort=\"30001\" IPProtoVer=\"1\" ManufacturerId=\"M20\" ProductModel=\"IPC-20\" State=\"2\">"
    "<Version HardwareVer=\"H20\" SoftwareVer=\"T1.0\" /><CameraDevcieList /></DeviceBaseInfo>";

// A type-23 body carrying all thirteen DeviceInfo attributes as one self-closing element.
const std::string kDeviceInfoXml =
    "<DeviceInfo DeviceID=\"DEV-23\" DeviceType=\"5\" ManufacturerName=\"MK\" ProductModel=\"NVR-23\" "
    "MACAddress=\"02:00:00:00:00:23\" BarCode=\"B23\" HardwareVer=\"H23\" SoftwareVer=\"V2.0\" "
    "DeviceIP=\"198.18.1.4\" SubnetMask=\"255.255.255.0\" Gateway=\"198.18.1.254\" "
    "PreferredDNSIP=\"198.18.1.253\" ControlPort=\"30001\" />";

Bytes textBody(const std::string& text, bool terminated = true)
{
    Bytes b = ascii(text);
    // Leaving out the zero byte tests decoders that must find the text's end at the end of the
    // body.
    if (terminated)
        b.push_back(0);
    return b;
}

Bytes command(std::uint32_t type, const Bytes& body)
{
    // The head's length field equals the body size, so the head agrees with the bytes unless a
    // test writes the head itself.
    return commandHead(type, static_cast<std::uint32_t>(body.size())) + body;
}

Bytes datagram(std::uint32_t type, const Bytes& body)
{
    const Bytes c = command(type, body);
    // The transport length counts the command head too, e.g. 76 + 210 = 286 for a type-16 command.
    return transportHead(static_cast<std::uint32_t>(c.size())) + c;
}

// The three records that handleDatagram fills from one datagram; each test checks which of them a
// command type writes.
struct Records
{
    DeviceAccessParam access;
    DeviceSummaryInfo summary;
    HostNetwork network;
};

// Builds a fresh handler for each call and returns its result code; the records in r are filled in
// place.
int handle(const Bytes& bytes, Records& r)
{
    ByteBuffer buf;
    load(buf, bytes);
    MulticastCommandHandler handler;
    return handler.handleDatagram(buf, r.access, r.summary, r.network);
}

} // namespace

// ---------------------------------------------------------------------------
// Type 16

TEST(BroadcastCommand, DecodesTheHandWrittenBody)
{
    // 32 + 32 + 4 + 32 + 12 + 16 + 16 + 12 + 6 + 48 = 210, which puts the software version at
    // offset 128 and the IP at offset 162.
    ASSERT_EQ(kBroadcastBody.size(), 210u);
    ByteBuffer in;
    load(in, command(16, kBroadcastBody));
    BroadcastCommand c;
    ASSERT_EQ(c.decode(in), 0);
    const DeviceSummaryInfo& s = c.summaryInfo();
    EXPECT_EQ(s.getDeviceId(), "DEV-16");
    EXPECT_EQ(s.getManufacturerId(), "MID");
    EXPECT_EQ(s.getDeviceType(), 7);
    EXPECT_EQ(s.getManufacturerName(), "Maker");
    EXPECT_EQ(s.getHardWareInfo(), "HW-A");
    EXPECT_EQ(s.getSoftWareInfo(), "V1.2.3");
    EXPECT_EQ(s.getDevicePort(), 30001);
    EXPECT_EQ(s.getDeviceIP(), "198.18.1.2");
    // The six port bytes 7531 0005 1F90 read as big-endian 16-bit values give 30001, 5 and 8080.
    EXPECT_EQ(c.deviceNetwork().getControlPort(), 30001);
    EXPECT_EQ(c.deviceNetwork().getRegisterPort(), 5);
    EXPECT_EQ(c.deviceNetwork().getHttpPort(), 8080);
    EXPECT_STREQ(c.deviceNetwork().getLocalIp(), "198.18.1.2");
}

// The test expects a body shorter than 210 bytes, or a head length that disagrees with the bytes
// present in either direction, to give -404. A longer body whose head agrees is accepted. A
// different type gives -401, and fewer bytes than a 76-byte head gives -402.
TEST(BroadcastCommand, BodyLengthRules)
{
    struct Case
    {
        const char* name;
        Bytes bytes;
        int expected;
    };
    // Drops the last byte of the IP field, leaving 209 bytes.
    const Bytes short209(kBroadcastBody.begin(), kBroadcastBody.end() - 1);
    const Case cases[] = {
        {"209 bytes", command(16, short209), -404},
        {"210 bytes", command(16, kBroadcastBody), 0},
        {"211 bytes", command(16, kBroadcastBody + hex("EE")), 0},
        {"head says 210, 211 follow", commandHead(16, 210) + kBroadcastBody + hex("EE"), -404},
        {"head says 211, 210 follow", commandHead(16, 211) + kBroadcastBody, -404},
        {"type 20", command(20, kBroadcastBody), -401},
        {"75 bytes", zeros(75), -402},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ByteBuffer in;
        load(in, c.bytes);
        BroadcastCommand command;
        EXPECT_EQ(command.decode(in), c.expected);
    }
}

// Fills the ID (bytes 0–31), software version (128–143) and IP (162–209) without any zero byte.
// Each must come back at its full width, and the next field must not run into it.
TEST(BroadcastCommand, FullWidthFieldsYieldWholeTexts)
{
    Bytes body = kBroadcastBody;
    for (int i = 0; i < 32; ++i)
        body[i] = 'Z';
    for (int i = 0; i < 16; ++i)
        body[128 + i] = 'S';
    for (int i = 0; i < 48; ++i)
        body[162 + i] = '1';
    ByteBuffer in;
    load(in, command(16, body));
    BroadcastCommand c;
    ASSERT_EQ(c.decode(in), 0);
    EXPECT_EQ(c.summaryInfo().getDeviceId(), std::string(32, 'Z'));
    EXPECT_EQ(c.summaryInfo().getSoftWareInfo(), std::string(16, 'S'));
    EXPECT_EQ(c.summaryInfo().getDeviceIP(), std::string(48, '1'));
    // The maker id after the full ID field is read on its own.
    EXPECT_EQ(c.summaryInfo().getManufacturerId(), "MID");
}

// The encoder writes the ports as 7531 0000 0050, that is 30001, 0 and 80, ignoring the 1 and 2
// set here. It also cuts the software version to its 16 bytes with no terminator, as in
// "V1.2.3-with-a-lo", and the head length is still 210.
TEST(BroadcastCommand, EncodesFixedPortsWhateverTheRecordHolds)
{
    BroadcastCommand c;
    c.summaryInfo().setDeviceId("DEV-16");
    c.summaryInfo().setManufacturerId("MID");
    c.summaryInfo().setDeviceType(7);
    c.summaryInfo().setManufacturerName("Maker");
    c.summaryInfo().setHardWareInfo("HW-A");
    c.summaryInfo().setSoftWareInfo("V1.2.3-with-a-long-tail");
    c.deviceNetwork().setLocalIp("198.18.1.2");
    c.deviceNetwork().setControlPort(1);
    c.deviceNetwork().setHttpPort(2);
    ByteBuffer out;
    ASSERT_EQ(c.encode(out), 0);
    const Bytes body = field("DEV-16", 32) + field("MID", 32) + hex("00000007") + field("Maker", 32)
                     + hex("00000001 00000001 00000001") + field("HW-A", 16) + ascii("V1.2.3-with-a-lo")
                     + hex("00000001 00000001 00000001") + hex("7531 0000 0050") + field("198.18.1.2", 48);
    EXPECT_EQ(unread(out), commandHead(16, 210) + body);
}

// ---------------------------------------------------------------------------
// Type 20

TEST(DeviceBaseInfoCommand, DecodesTheHandWrittenText)
{
    ByteBuffer in;
    load(in, command(20, textBody(kBaseInfoXml)));
    DeviceBaseInfoCommand c;
    ASSERT_EQ(c.decode(in), 0);
    const DeviceBaseInfo& b = c.baseInfo();
    EXPECT_EQ(b.getDeviceID(), "DEV-20");
    EXPECT_EQ(b.getDeviceName(), "cam");
    EXPECT_EQ(b.getDeviceType(), 3);
    EXPECT_EQ(b.getDeviceIP(), "198.18.1.3");
    EXPECT_EQ(b.getDevicePort(), 30001);
    EXPECT_EQ(b.getIPProtoVer(), 1);
    EXPECT_EQ(b.getManufacturerId(), "M20");
    EXPECT_EQ(b.getProductModel(), "IPC-20");
    EXPECT_EQ(b.getState(), 2);
    EXPECT_EQ(b.getVersion().getHardwareVer(), "H20");
    EXPECT_EQ(b.getVersion().getSoftwareVer(), "T1.0");
}

// A missing IPProtoVer gives 1 and a missing DevicePort gives 0. CameraNum="abc" gives 0, and a
// State above 32 bits is kept whole.
TEST(DeviceBaseInfoCommand, AbsentAttributesTakeTheirDefaults)
{
    ByteBuffer in;
    load(in, command(20, textBody("<DeviceBaseInfo DeviceID=\"X\" CameraNum=\"abc\" State=\"1099511627781\" />")));
    DeviceBaseInfoCommand c;
    ASSERT_EQ(c.decode(in), 0);
    EXPECT_EQ(c.baseInfo().getIPProtoVer(), 1);
    EXPECT_EQ(c.baseInfo().getDevicePort(), 0);
    EXPECT_EQ(c.baseInfo().getCameraNum(), 0);
    EXPECT_EQ(c.baseInfo().getState(), 1099511627781LL);   // 2^40 + 5, the whole 64-bit value

    // A second decode of an element with only DeviceID shows State defaults to 1 and the software
    // version to an empty text.
    load(in, command(20, textBody("<DeviceBaseInfo DeviceID=\"X\" />")));
    DeviceBaseInfoCommand d;
    ASSERT_EQ(d.decode(in), 0);
    EXPECT_EQ(d.baseInfo().getState(), 1);
    EXPECT_EQ(d.baseInfo().getVersion().getSoftwareVer(), "");
}

TEST(DeviceBaseInfoCommand, DecodeFailures)
{
    struct Case
    {
        const char* name;
        Bytes bytes;
        int expected;
    };
    const Bytes good = textBody(kBaseInfoXml);
    // The root must be DeviceBaseInfo. Unparsable text, an empty body, a head length one byte too
    // long and a length of 0xFFFFFFFF all give -404. Type 23 gives -401, while a body without a
    // zero byte still decodes.
    const Case cases[] = {
        {"root named DeviceInfo", command(20, textBody("<DeviceInfo DeviceID=\"X\" />")), -404},
        {"not XML", command(20, textBody("<<<")), -404},
        {"empty body", command(20, Bytes{}), -404},
        {"body length one too many", commandHead(20, static_cast<std::uint32_t>(good.size() + 1)) + good, -404},
        {"negative body length", commandHead(20, 0xFFFFFFFF) + good, -404},
        {"type 23", command(23, good), -401},
        {"no zero byte", command(20, textBody(kBaseInfoXml, false)), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ByteBuffer in;
        load(in, c.bytes);
        DeviceBaseInfoCommand command;
        EXPECT_EQ(command.decode(in), c.expected);
    }
}

// The encoder writes every attribute in a fixed order, empty ones included, then a Version child
// and an empty CameraDevcieList, each on its own tab-indented line.
TEST(DeviceBaseInfoCommand, EncodesTheElementTheDevicesWrite)
{
    DeviceBaseInfoCommand c;
    DeviceBaseInfo& b = c.baseInfo();
    b.setDeviceID("D1");
    b.setDeviceType(2);
    b.setDevicePort(30001);
    b.setIPProtoVer(1);
    b.setCameraNum(4);
    b.setState(-1);
    Version v;
    v.setHardwareVer("H");
    v.setSoftwareVer("S");
    b.setVersion(v);
    ByteBuffer out;
    ASSERT_EQ(c.encode(out), 0);
    const std::string text =
        "<DeviceBaseInfo DeviceID=\"D1\" DeviceName=\"\" DeviceType=\"2\" DeviceIP=\"\" DevicePort=\"30001\" "
        "IPProtoVer=\"1\" UserID=\"\" Password=\"\" ManufacturerId=\"\" ManufacturerName=\"\" ProductModel=\"\" "
        "ProductDescription=\"\" MACAddress=\"\" BarCode=\"\" ProductionTime=\"\" HardwareModel=\"\" "
        "HardwareDescription=\"\" CameraNum=\"4\" AlarmInNum=\"0\" AlarmOutNum=\"0\" RS485Num=\"0\" State=\"-1\">\n"
        "\t<Version HardwareVer=\"H\" SoftwareVer=\"S\" />\n"
        "\t<CameraDevcieList />\n"
        "</DeviceBaseInfo>\n";
    // The zero byte after the text is part of the body, so the head length is text.size() + 1.
    EXPECT_EQ(unread(out), commandHead(20, static_cast<std::uint32_t>(text.size() + 1)) + textBody(text));
}

// ---------------------------------------------------------------------------
// Type 23

TEST(MulticastCommand, DecodesTheHandWrittenText)
{
    ByteBuffer in;
    load(in, command(23, textBody(kDeviceInfoXml)));
    MulticastCommand c;
    ASSERT_EQ(c.decode(in), 0);
    const MulticastDeviceInfo& m = c.info();
    EXPECT_STREQ(m.getDeviceID(), "DEV-23");
    EXPECT_EQ(m.getDeviceType(), 5);
    EXPECT_STREQ(m.getManufacturerName(), "MK");
    EXPECT_STREQ(m.getProductModel(), "NVR-23");
    EXPECT_STREQ(m.getMACAddress(), "02:00:00:00:00:23");
    EXPECT_STREQ(m.getBarCode(), "B23");
    EXPECT_STREQ(m.getHardwareVer(), "H23");
    EXPECT_STREQ(m.getSoftwareVer(), "V2.0");
    EXPECT_STREQ(m.getDeviceIP(), "198.18.1.4");
    EXPECT_STREQ(m.getSubnetMask(), "255.255.255.0");
    EXPECT_STREQ(m.getGateway(), "198.18.1.254");
    EXPECT_STREQ(m.getPreferredDNSIP(), "198.18.1.253");
    EXPECT_EQ(m.getControlPort(), 30001);
}

// Decoding cuts over-long texts to their fields rather than refusing them: a 60-character IP
// becomes 48, a 30-character MAC becomes 20 and a 40-character ID becomes 32. A missing
// ControlPort gives 0.
TEST(MulticastCommand, LongTextsAreCutToTheirFields)
{
    const std::string ip60(60, '7');
    const std::string mac30(30, 'm');
    const std::string id40(40, 'i');
    ByteBuffer in;
    load(in, command(23, textBody("<DeviceInfo DeviceID=\"" + id40 + "\" DeviceIP=\"" + ip60 + "\" MACAddress=\"" + mac30
                                  + "\" />", false)));
    MulticastCommand c;
    ASSERT_EQ(c.decode(in), 0);
    EXPECT_EQ(std::string(c.info().getDeviceIP()), std::string(48, '7'));
    EXPECT_EQ(std::string(c.info().getMACAddress()), std::string(20, 'm'));
    EXPECT_EQ(std::string(c.info().getDeviceID()), std::string(32, 'i'));
    EXPECT_EQ(c.info().getControlPort(), 0);
}

// Every one of the thirteen attributes is written, empty ones included, as a self-closing element
// ending in a newline and followed by a zero byte counted in the head length.
TEST(MulticastCommand, EncodeWritesTheThirteenAttributes)
{
    MulticastCommand c;
    c.info().setDeviceID("D");
    c.info().setDeviceType(9);
    c.info().setDeviceIP("198.18.1.4");
    c.info().setControlPort(30001);
    ByteBuffer out;
    ASSERT_EQ(c.encode(out), 0);
    const std::string text =
        "<DeviceInfo DeviceID=\"D\" DeviceType=\"9\" ManufacturerName=\"\" ProductModel=\"\" MACAddress=\"\" "
        "BarCode=\"\" HardwareVer=\"\" SoftwareVer=\"\" DeviceIP=\"198.18.1.4\" SubnetMask=\"\" Gateway=\"\" "
        "PreferredDNSIP=\"\" ControlPort=\"30001\" />\n";
    EXPECT_EQ(unread(out), commandHead(23, static_cast<std::uint32_t>(text.size() + 1)) + textBody(text));
}

// The setters differ by field. DeviceID refuses 33 characters and keeps its old 32, BarCode cuts
// 40 to 16 and reports success, and Gateway refuses 49 but takes 48. Null is refused throughout.
TEST(MulticastDeviceInfo, SettersRefuseOrCut)
{
    MulticastDeviceInfo m;
    EXPECT_TRUE(m.setDeviceID(std::string(32, 'a').c_str()));
    EXPECT_FALSE(m.setDeviceID(std::string(33, 'b').c_str()));
    EXPECT_EQ(std::string(m.getDeviceID()), std::string(32, 'a'));
    EXPECT_FALSE(m.setDeviceID(nullptr));
    EXPECT_TRUE(m.setBarCode(std::string(40, 'c').c_str()));
    EXPECT_EQ(std::string(m.getBarCode()), std::string(16, 'c'));
    EXPECT_TRUE(m.setBarCode("d"));
    EXPECT_STREQ(m.getBarCode(), "d");
    EXPECT_FALSE(m.setBarCode(nullptr));
    EXPECT_FALSE(m.setGateway(std::string(49, '1').c_str()));
    EXPECT_TRUE(m.setGateway(std::string(48, '1').c_str()));
}

// ---------------------------------------------------------------------------
// Conversion into the listener's records

TEST(MulticastCommandHandler, Type16FillsAccessAndSummary)
{
    Records r;
    // Setting the gateway first shows that a type-16 datagram leaves the network record untouched.
    r.network.setGateway("untouched");
    ASSERT_EQ(handle(datagram(16, kBroadcastBody), r), 0);
    EXPECT_EQ(r.access.getLocalIp(), "198.18.1.2");
    EXPECT_EQ(r.access.getControlPort(), 30001);
    EXPECT_EQ(r.access.getHttpPort(), 8080);
    EXPECT_EQ(r.summary.getDeviceId(), "DEV-16");
    EXPECT_EQ(r.summary.getDeviceIP(), "198.18.1.2");
    EXPECT_EQ(r.summary.getDevicePort(), 30001);
    // The type-16 body has no product model, so the summary's stays empty.
    EXPECT_EQ(r.summary.getProductModel(), "");
    EXPECT_EQ(r.network.getGateway(), "untouched");
}

TEST(MulticastCommandHandler, Type20FillsAccessAndSummary)
{
    Records r;
    ASSERT_EQ(handle(datagram(20, textBody(kBaseInfoXml)), r), 0);
    EXPECT_EQ(r.access.getLocalIp(), "198.18.1.3");
    EXPECT_EQ(r.access.getControlPort(), 30001);
    EXPECT_EQ(r.summary.getDeviceIP(), "198.18.1.3");
    EXPECT_EQ(r.summary.getDevicePort(), 30001);
    EXPECT_EQ(r.summary.getDeviceId(), "DEV-20");
    EXPECT_EQ(r.summary.getDeviceType(), 3);
    EXPECT_EQ(r.summary.getManufacturerId(), "M20");
    EXPECT_EQ(r.summary.getHardWareInfo(), "H20");
    EXPECT_EQ(r.summary.getSoftWareInfo(), "T1.0");
    EXPECT_EQ(r.summary.getProductModel(), "IPC-20");
    // The XML carries DeviceName="cam", yet the summary's device name is expected to stay empty
    // after conversion.
    EXPECT_EQ(r.summary.getDeviceName(), "");
}

TEST(MulticastCommandHandler, Type23FillsAllThreeRecords)
{
    Records r;
    ASSERT_EQ(handle(datagram(23, textBody(kDeviceInfoXml)), r), 0);
    EXPECT_EQ(r.access.getLocalIp(), "198.18.1.4");
    EXPECT_EQ(r.access.getControlPort(), 30001);
    EXPECT_EQ(r.summary.getDeviceIP(), "198.18.1.4");
    EXPECT_EQ(r.summary.getDevicePort(), 30001);
    EXPECT_EQ(r.summary.getDeviceId(), "DEV-23");
    EXPECT_EQ(r.summary.getDeviceType(), 5);
    EXPECT_EQ(r.summary.getProductModel(), "NVR-23");
    EXPECT_EQ(r.summary.getHardWareInfo(), "H23");
    EXPECT_EQ(r.summary.getSoftWareInfo(), "V2.0");
    // Manufacturer name and MAC address are present in the XML but are expected to stay empty in
    // the summary.
    EXPECT_EQ(r.summary.getManufacturerName(), "");
    EXPECT_EQ(r.summary.getMACAddr(), "");
    EXPECT_EQ(r.network.getLocalIp(), "198.18.1.4");
    EXPECT_EQ(r.network.getLocalSubnetMask(), "255.255.255.0");
    EXPECT_EQ(r.network.getGateway(), "198.18.1.254");
    EXPECT_EQ(r.network.getPrimaryDNSIp(), "198.18.1.253");
}

TEST(MulticastCommandHandler, Type23WithoutControlPortGivesPortZero)
{
    Records r;
    ASSERT_EQ(handle(datagram(23, textBody("<DeviceInfo DeviceID=\"P0\" DeviceIP=\"198.18.1.9\" />")), r), 0);
    // With no ControlPort attribute, the summary port is 0 while the ID still comes through.
    EXPECT_EQ(r.summary.getDevicePort(), 0);
    EXPECT_EQ(r.summary.getDeviceId(), "P0");
}

TEST(MulticastCommandHandler, BadDatagramsLeaveTheRecordsAlone)
{
    struct Case
    {
        const char* name;
        Bytes bytes;
        int expected;
    };
    // The same valid type-23 datagram with its transport mark changed from FF to FE.
    Bytes badMark = datagram(23, textBody(kDeviceInfoXml));
    badMark[0] = 0xFE;
    const Bytes good = datagram(23, textBody(kDeviceInfoXml));
    // Transport faults give -231: a wrong mark, fewer than 24 bytes, a transport length one byte
    // more than present, or a head starting AF AF. A command head cut to 70 bytes gives -402, XML
    // that does not parse gives -404, and type 17 gives -401.
    const Case cases[] = {
        {"type 17", datagram(17, textBody(kDeviceInfoXml)), -401},
        {"mark FE", badMark, -231},
        {"23 bytes", Bytes(good.begin(), good.begin() + 23), -231},
        {"transport length off by one", Bytes(good.begin(), good.end() - 1), -231},
        {"command head cut", transportHead(70) + zeros(70), -402},
        {"XML that does not parse", datagram(23, textBody("<DeviceInfo")), -404},
        {"command protocol head", hex("AF AF 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"), -231},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Records r;
        EXPECT_EQ(handle(c.bytes, r), c.expected);
        // After any failure the summary ID and network IP must still be empty, so no record is
        // half-filled.
        EXPECT_EQ(r.summary.getDeviceId(), "");
        EXPECT_EQ(r.network.getLocalIp(), "");
    }
}
