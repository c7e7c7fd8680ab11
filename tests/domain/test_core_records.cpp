// The core records: exact XML text, value semantics, the cases of their
// descriptions that catch real faults.

#include "RecordTestSupport.h"
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "CameraDevice.h"
#include "ChannelId.h"
#include "ChannelInfo.h"
#include "DeviceAccessParam.h"
#include "DeviceBaseInfo.h"
#include "DeviceId.h"
#include "DeviceInfoEx.h"
#include "DeviceSummaryInfo.h"
#include "DomainVectorContainer.h"
#include "DomainXmlNode.h"
#include "EtAdapterType.h"
#include "EtIPProtoVer.h"
#include "EtPTZOperation.h"
#include "EtResult.h"
#include "EtSessionId.h"
#include "HostNetwork.h"
#include "IPToolAddress.h"
#include "InetAddr.h"
#include "NetId.h"
#include "Response.h"
#include "User.h"
#include "UserParam.h"
#include "Version.h"

namespace
{
using rt::Node;
using rt::print;
using rt::element;

// Writes through the virtual writer into a new element with the given tag.
std::string writeVirtual(IDomainXml& mapper, const BaseDomain& record, const char* tag)
{
    // The Node owns the new element. Writing uses EXPECT rather than ASSERT, so a refused write
    // still returns the printed text of the unchanged element. print indents children with tabs
    // and ends every line with "\n".
    Node node(new DomainXmlNode(tag));
    EXPECT_TRUE(mapper.createDomainXmlNode(&record, node));
    return print(node);
}

// Every field gets a non-default value except WorkingType 0 and DHCP false. The exact-text tests
// therefore show each attribute's position and how a false boolean is written.
HostNetwork sampleNetwork()
{
    HostNetwork h;
    h.setNetId(1);
    h.setWorkingType(0);
    h.setDHCP(false);
    h.setLocalIp("192.168.1.100");
    h.setLocalSubnetMask("255.255.255.0");
    h.setGateway("192.168.1.1");
    h.setPrimaryDNSIp("8.8.8.8");
    h.setSpareDNSIp("8.8.4.4");
    h.setIPProtoVer(1);
    return h;
}

// Each of the twelve fields gets a distinct non-empty value. The same sample serves the exact
// text, the round trip, and the equality checks that change one field.
DeviceSummaryInfo sampleSummary()
{
    DeviceSummaryInfo d;
    d.setDeviceId("DEV-0001");
    d.setDeviceType(3);
    d.setDeviceName("Gate camera");
    d.setDeviceIP("192.168.1.64");
    d.setDevicePort(30001);
    d.setMACAddr("00:1A:2B:3C:4D:5E");
    d.setManufacturerName("Maker");
    d.setManufacturerId("7");
    d.setProductModel("IPC-100");
    d.setSN("SN123");
    d.setSoftWareInfo("V2.1.0");
    d.setHardWareInfo("HW-A");
    return d;
}

// ---- exact text ------------------------------------------------------------------------

TEST(CoreRecords, HostNetworkText)
{
    // Attributes are written in a fixed order with their values as text, booleans as "false" or
    // "true". An element without children closes with " />".
    HostNetworkXml mapper;
    EXPECT_EQ(writeVirtual(mapper, sampleNetwork(), "HostNetwork"),
              "<HostNetwork NetId=\"1\" WorkingType=\"0\" DHCP=\"false\" LocalIp=\"192.168.1.100\" "
              "LocalSubnetMask=\"255.255.255.0\" Gateway=\"192.168.1.1\" PrimaryDNSIp=\"8.8.8.8\" "
              "SpareDNSIp=\"8.8.4.4\" IPProtoVer=\"1\" />\n");
}

// The second item is a default record apart from DHCP true. It shows the defaults on the wire: 0
// for numbers and empty strings for text.
TEST(CoreRecords, HostNetworkListText)
{
    HostNetwork second;
    second.setDHCP(true);
    // The container is built from a vector of two records. The same mapper writes the container
    // with one tab-indented child per item, in order.
    DomainVectorContainer<HostNetwork> list(std::vector<HostNetwork>{sampleNetwork(), second});
    HostNetworkXml mapper;
    EXPECT_EQ(writeVirtual(mapper, list, "HostNetworkList"),
              "<HostNetworkList>\n"
              "\t<HostNetwork NetId=\"1\" WorkingType=\"0\" DHCP=\"false\" LocalIp=\"192.168.1.100\" "
              "LocalSubnetMask=\"255.255.255.0\" Gateway=\"192.168.1.1\" PrimaryDNSIp=\"8.8.8.8\" "
              "SpareDNSIp=\"8.8.4.4\" IPProtoVer=\"1\" />\n"
              "\t<HostNetwork NetId=\"0\" WorkingType=\"0\" DHCP=\"true\" LocalIp=\"\" LocalSubnetMask=\"\" "
              "Gateway=\"\" PrimaryDNSIp=\"\" SpareDNSIp=\"\" IPProtoVer=\"0\" />\n"
              "</HostNetworkList>\n");
}

TEST(CoreRecords, DeviceSummaryInfoText)
{
    DeviceSummaryInfoXml mapper;
    EXPECT_EQ(writeVirtual(mapper, sampleSummary(), "DeviceSummaryInfo"),
              "<DeviceSummaryInfo DeviceId=\"DEV-0001\" DeviceType=\"3\" DeviceName=\"Gate camera\" "
              "DeviceIP=\"192.168.1.64\" DevicePort=\"30001\" MACAddr=\"00:1A:2B:3C:4D:5E\" "
              "ManufacturerName=\"Maker\" ManufacturerId=\"7\" ProductModel=\"IPC-100\" SN=\"SN123\" "
              "SoftWareInfo=\"V2.1.0\" HardWareInfo=\"HW-A\" />\n");
}

// A default DeviceInfoEx still writes its DeviceAddr child. The element therefore gets a closing
// tag, unlike the flat records.
TEST(CoreRecords, DefaultDeviceInfoExText)
{
    DeviceInfoExXml mapper;
    EXPECT_EQ(writeVirtual(mapper, DeviceInfoEx(), "DeviceInfoEx"),
              "<DeviceInfoEx UserID=\"\" Password=\"\" DeviceID=\"\" DeviceName=\"\" DeviceType=\"0\" "
              "RouterMappingEnableFlag=\"false\" RouterAddr=\"\" RouterMappingControlPort=\"0\" "
              "RouterMappingTCPAVPort=\"0\" RouterMappingRTSPPort=\"0\" RouterMappingRTPPort=\"0\" "
              "RouterMappingRTCPPort=\"0\">\n"
              "\t<DeviceAddr IP=\"\" PORT=\"0\" IPProtoVer=\"0\" />\n"
              "</DeviceInfoEx>\n");
}

// The tag passed in decides the element name; for example, EtResult is written under "Result". A
// negative code is written with its sign, as "-402".
TEST(CoreRecords, SmallRecordsText)
{
    Response response;
    response.setRequestId(7);
    response.setSucceedFlag(1);
    ResponseXml responseXml;
    EXPECT_EQ(writeVirtual(responseXml, response, "Response"),
              "<Response RequestId=\"7\" SucceedFlag=\"1\" ErrorNo=\"0\" />\n");

    DeviceAccessParam access;
    access.setLocalIp("10.0.0.2");
    access.setControlPort(30001);
    access.setVideoTransferPort(30002);
    access.setAudioTransferPort(30003);
    access.setHttpPort(80);
    DeviceAccessParamXml accessXml;
    EXPECT_EQ(writeVirtual(accessXml, access, "DeviceAccessParam"),
              "<DeviceAccessParam LocalIp=\"10.0.0.2\" ControlPort=\"30001\" VideoTransferPort=\"30002\" "
              "AudioTransferPort=\"30003\" HttpPort=\"80\" />\n");

    EtResult result;
    result.setCode(-402);
    EtResultXml resultXml;
    EXPECT_EQ(writeVirtual(resultXml, result, "Result"), "<Result Code=\"-402\" />\n");

    InetAddr addr;
    addr.setIP("192.168.1.20");
    addr.setPORT(30001);
    addr.setIPProtoVer(1);
    InetAddrXml addrXml;
    EXPECT_EQ(writeVirtual(addrXml, addr, "InetAddr"),
              "<InetAddr IP=\"192.168.1.20\" PORT=\"30001\" IPProtoVer=\"1\" />\n");

    User user;
    UserXml userXml;
    EXPECT_EQ(writeVirtual(userXml, user, "User"),
              "<User SourceId=\"\" IP=\"\" Port=\"0\" UserName=\"\" Password=\"\" />\n");

    ChannelInfo channel;
    ChannelInfoXml channelXml;
    EXPECT_EQ(writeVirtual(channelXml, channel, "ChannelInfo"),
              "<ChannelInfo LocalChannelID=\"0\" State=\"0\" ChannelName=\"\" DeviceID=\"\" DeviceType=\"0\" />\n");

    // Only the operation is set, yet CameraId and PTZId are written as 1, the fallback the mapper
    // itself reports in its trace lines.
    EtPTZOperation ptz;
    ptz.setPTZOperation("Left");
    EtPTZOperationXml ptzXml;
    // The capture starts before the write, so take() returns exactly the four lines the
    // EtPTZOperation writer prints.
    StdoutCapture output;
    EXPECT_EQ(writeVirtual(ptzXml, ptz, "PTZOperation"),
              "<PTZOperation CameraId=\"1\" PTZId=\"1\" PTZOperation=\"Left\" Name=\"\" />\n");
    EXPECT_EQ(output.take(),
              ".\\EtPTZOperationXml22 ###########   EtPTZOperationXml    ########### \n"
              ".\\EtPTZOperationXml28 ###########   EtPTZOperationXml    ########### \n"
              "setProperty get nCameraID =1  \n"
              "setProperty get nPTZId =1  \n");
}

// Single items are written under the class name ("EtResult"), not the element name ("Result").
// Reading accepts children under either tag.
TEST(CoreRecords, ListsAreTaggedWithTheClassName)
{
    DomainVectorContainer<EtResult> results;
    results.domainList().resize(2);
    results.domainList()[1].setCode(-1);
    EtResultXml resultXml;
    const std::string text = writeVirtual(resultXml, results, "ResultList");
    EXPECT_EQ(text, "<ResultList>\n\t<EtResult Code=\"0\" />\n\t<EtResult Code=\"-1\" />\n</ResultList>\n");

    DomainVectorContainer<EtResult> back;
    Node node = element(text);
    // Reading into a container fills it from the element's children. The second read below leaves
    // one item where there were two, so reading replaces the earlier contents.
    EXPECT_TRUE(resultXml.parseDomainXmlNode(node, &back));
    ASSERT_EQ(back.domainList().size(), 2u);
    EXPECT_EQ(back.domainList()[0].getCode(), 0);
    EXPECT_EQ(back.domainList()[1].getCode(), -1);

    // Children tagged like the single element read back as well.
    Node single = element("<ResultList><Result Code=\"5\" /></ResultList>");
    EXPECT_TRUE(resultXml.parseDomainXmlNode(single, &back));
    ASSERT_EQ(back.domainList().size(), 1u);
    EXPECT_EQ(back.domainList()[0].getCode(), 5);

    std::vector<UserParam> params(2);
    Node paramList(new DomainXmlNode("UserParamList"));
    // createList writes a plain vector, one child per item, into the given element.
    EXPECT_TRUE(UserParamXml().createList(params, paramList));
    EXPECT_EQ(print(paramList), "<UserParamList>\n\t<UserParam UserName=\"\" Password=\"\" Desc=\"\" />\n"
                                "\t<UserParam UserName=\"\" Password=\"\" Desc=\"\" />\n</UserParamList>\n");

    // ChannelId and NetId with the same id write identical text under a shared tag. Their lists
    // differ only in the item tag, which is each class's name.
    ChannelId channel;
    channel.setId(-1);
    NetId net;
    net.setId(-1);
    ChannelIdXml channelXml;
    NetIdXml netXml;
    EXPECT_EQ(writeVirtual(channelXml, channel, "X"), writeVirtual(netXml, net, "X"));
    DomainVectorContainer<ChannelId> channels;
    DomainVectorContainer<NetId> nets;
    channels.domainList().resize(1);
    nets.domainList().resize(1);
    EXPECT_EQ(writeVirtual(channelXml, channels, "L"), "<L>\n\t<ChannelId Id=\"0\" />\n</L>\n");
    EXPECT_EQ(writeVirtual(netXml, nets, "L"), "<L>\n\t<NetId Id=\"0\" />\n</L>\n");
}

// State carries a 64-bit value: 2^40 + 5 = 1099511627781 must appear in full. Version is written
// as a child. No attribute containing "Reserved" is written.
TEST(CoreRecords, DeviceBaseInfoRoundTrip)
{
    DeviceBaseInfo info;
    info.setDeviceID("D1");
    info.setDevicePort(8000);
    info.setState((1LL << 40) + 5);
    Version version;
    version.setHardwareVer("v1");
    version.setSoftwareVer("2.0");
    info.setVersion(version);
    std::vector<ChannelInfo> channels(2);
    channels[1].setChannelName("second");
    info.setChannelInfoList(channels);

    Node node(new DomainXmlNode("DeviceBaseInfo"));
    EXPECT_TRUE(DeviceBaseInfoXml().createSingle(info, node));
    const std::string text = print(node);
    EXPECT_NE(text.find("State=\"1099511627781\""), std::string::npos);
    EXPECT_NE(text.find("\t<Version HardwareVer=\"v1\" SoftwareVer=\"2.0\" />\n"), std::string::npos);
    EXPECT_EQ(text.find("Reserved"), std::string::npos);

    // Reading the printed text back restores the 64-bit State, the port, the Version and both
    // channels with their names.
    DeviceBaseInfo back;
    Node parsed = element(text);
    EXPECT_TRUE(DeviceBaseInfoXml().parseSingle(parsed, back));
    EXPECT_EQ(back.getState(), (1LL << 40) + 5);
    EXPECT_EQ(back.getDevicePort(), 8000);
    EXPECT_TRUE(back.getVersion() == version);
    ASSERT_EQ(back.getChannelInfoList().size(), 2u);
    EXPECT_EQ(back.getChannelInfoList()[1].getChannelName(), "second");

    // CameraDevice is written and read through the same node. Its id survives the round trip.
    CameraDevice camera;
    camera.setId(3);
    Node cameraNode(new DomainXmlNode("CameraDevice"));
    EXPECT_TRUE(CameraDeviceXml().createSingle(camera, cameraNode));
    CameraDevice cameraBack;
    EXPECT_TRUE(CameraDeviceXml().parseSingle(cameraNode, cameraBack));
    EXPECT_EQ(cameraBack.getId(), 3);
}

// ---- reading -----------------------------------------------------------------------------------

TEST(CoreRecords, ReadingResetsMissingAttributes)
{
    // Reading an element resets every attribute it lacks to its default rather than keeping the
    // earlier value. An empty InetAddr element therefore makes the record equal to a default one.
    InetAddr addr;
    addr.setIP("1.2.3.4");
    addr.setPORT(5);
    addr.setIPProtoVer(2);
    Node empty = element("<InetAddr />");
    EXPECT_TRUE(InetAddrXml().parseSingle(empty, addr));
    EXPECT_EQ(addr, InetAddr());

    User user;
    user.setSourceId("s");
    user.setIP("i");
    user.setPort(9);
    user.setPassword("p");
    // Only UserName is present. The other four fields fall back to empty strings and 0.
    Node onlyName = element("<User UserName=\"u\" />");
    EXPECT_TRUE(UserXml().parseSingle(onlyName, user));
    EXPECT_EQ(user.getSourceId(), "");
    EXPECT_EQ(user.getIP(), "");
    EXPECT_EQ(user.getPort(), 0);
    EXPECT_EQ(user.getUserName(), "u");
    EXPECT_EQ(user.getPassword(), "");

    ChannelInfo channel;
    channel.setLocalChannelID(3);
    channel.setDeviceID("d");
    Node onlyChannelName = element("<ChannelInfo ChannelName=\"c\" />");
    EXPECT_TRUE(ChannelInfoXml().parseSingle(onlyChannelName, channel));
    EXPECT_EQ(channel.getLocalChannelID(), 0);
    EXPECT_EQ(channel.getDeviceID(), "");
    EXPECT_EQ(channel.getChannelName(), "c");

    EtAdapterType adapter;
    adapter.setType(1);
    // EtAdapterType is read from an element tagged "AdapterType", and its absent Type resets to 0.
    Node adapterNode = element("<AdapterType />");
    EXPECT_TRUE(EtAdapterTypeXml().parseSingle(adapterNode, adapter));
    EXPECT_EQ(adapter.getType(), 0);

    NetId net;
    net.setId(5);
    Node netNode = element("<NetId />");
    EXPECT_TRUE(NetIdXml().parseSingle(netNode, net));
    EXPECT_EQ(net.getId(), 0);
}

// Ports are uint16_t and keep the low 16 bits of the parsed number. For example, 70000 − 65536 =
// 4464, -1 becomes 65535, and 65536 becomes 0. The same rule holds in all three records and in the
// setter.
TEST(CoreRecords, PortsKeepTheirLowBits)
{
    struct Case
    {
        const char* text;
        uint16_t port;
    } cases[] = {{"70000", 4464}, {"-1", 65535}, {"65536", 0}, {"65535", 65535}, {"30001", 30001}};
    for (const Case& c : cases) {
        InetAddr addr;
        Node node = element(std::string("<A PORT=\"") + c.text + "\" />");
        EXPECT_TRUE(InetAddrXml().parseSingle(node, addr));
        EXPECT_EQ(addr.getPORT(), c.port) << c.text;

        DeviceSummaryInfo summary;
        // DeviceId is added to show that the other attributes still read whatever the port text
        // is.
        Node summaryNode = element(std::string("<S DevicePort=\"") + c.text + "\" DeviceId=\"x\" />");
        EXPECT_TRUE(DeviceSummaryInfoXml().parseSingle(summaryNode, summary));
        EXPECT_EQ(summary.getDevicePort(), c.port) << c.text;
        EXPECT_EQ(summary.getDeviceId(), "x");

        DeviceInfoEx target;
        Node targetNode = element(std::string("<T RouterMappingRTSPPort=\"") + c.text + "\" />");
        EXPECT_TRUE(DeviceInfoExXml().parseSingle(targetNode, target));
        EXPECT_EQ(target.getRouterMappingRTSPPort(), c.port) << c.text;
    }
    InetAddr addr;
    addr.setPORT(static_cast<uint16_t>(70000));
    EXPECT_EQ(addr.getPORT(), 4464);
}

// Without a DeviceAddr child the stored address stays as it was, unlike the attributes, which
// reset. "TRUE" reads as true.
TEST(CoreRecords, DeviceInfoExKeepsAddressWithoutChild)
{
    DeviceInfoEx target;
    InetAddr addr;
    addr.setIP("192.168.0.5");
    addr.setPORT(30001);
    addr.setIPProtoVer(1);
    target.setDeviceAddr(addr);
    Node node = element("<DeviceInfoEx UserID=\"admin\" RouterMappingEnableFlag=\"TRUE\" />");
    EXPECT_TRUE(DeviceInfoExXml().parseSingle(node, target));
    EXPECT_EQ(target.getDeviceAddr(), addr);
    EXPECT_EQ(target.getUserID(), "admin");
    EXPECT_TRUE(target.getRouterMappingEnableFlag());

    // "1" reads as false. With a child present, the address is read from it afresh, so its missing
    // PORT becomes 0.
    Node withOne = element("<DeviceInfoEx RouterMappingEnableFlag=\"1\"><DeviceAddr IP=\"10.0.0.1\" /></DeviceInfoEx>");
    EXPECT_TRUE(DeviceInfoExXml().parseSingle(withOne, target));
    EXPECT_FALSE(target.getRouterMappingEnableFlag());
    EXPECT_EQ(target.getDeviceAddr().getIP(), "10.0.0.1");
    EXPECT_EQ(target.getDeviceAddr().getPORT(), 0);
}

// "TRUE" reads as true while "1" reads as false, the same rule DeviceInfoEx uses for its flag.
TEST(CoreRecords, HostNetworkReadsDhcpInAnyCase)
{
    HostNetwork h;
    Node node = element("<HostNetwork DHCP=\"TRUE\" />");
    EXPECT_TRUE(HostNetworkXml().parseSingle(node, h));
    EXPECT_TRUE(h.getDHCP());
    Node one = element("<HostNetwork DHCP=\"1\" />");
    EXPECT_TRUE(HostNetworkXml().parseSingle(one, h));
    EXPECT_FALSE(h.getDHCP());
}

// The round trip gives an equal record. Equality compares every field, and strings
// case-sensitively, so a lower-case MAC address differs.
TEST(CoreRecords, SummaryRoundTripAndEquality)
{
    const DeviceSummaryInfo original = sampleSummary();
    Node node(new DomainXmlNode("DeviceSummaryInfo"));
    EXPECT_TRUE(DeviceSummaryInfoXml().createSingle(original, node));
    DeviceSummaryInfo back;
    EXPECT_TRUE(DeviceSummaryInfoXml().parseSingle(node, back));
    EXPECT_TRUE(back == original);

    DeviceSummaryInfo hardware = original;
    hardware.setHardWareInfo("HW-B");
    EXPECT_FALSE(hardware == original);
    DeviceSummaryInfo mac = original;
    mac.setMACAddr("00:1a:2b:3c:4d:5e");
    EXPECT_FALSE(mac == original);
}

// Missing CameraId and PTZId fall back to 1 rather than 0 or the earlier 5 and 6. The strings
// become empty. Each missing attribute adds a "failed" trace line.
TEST(CoreRecords, PtzOperationReportsAndFallsBackToOne)
{
    EtPTZOperation ptz;
    ptz.setCameraId(5);
    ptz.setPTZId(6);
    ptz.setName("n");
    Node node = element("<PTZOperation />");
    StdoutCapture output;
    EXPECT_TRUE(EtPTZOperationXml().parseSingle(node, ptz));
    EXPECT_EQ(output.take(),
              ".\\EtPTZOperationXml53 ###########   EtPTZOperationXml    ########### \n"
              ".\\EtPTZOperationXml59 ###########   EtPTZOperationXml    ########### \n"
              "getProperty get CameraId failed \n"
              "getProperty get nCameraID =1  \n"
              "getProperty get PTZId failed \n"
              "getProperty get nPTZId =1  \n"
              "getProperty get PTZOperation failed \n"
              "getProperty get Name failed \n");
    EXPECT_EQ(ptz.getCameraId(), 1);
    EXPECT_EQ(ptz.getPTZId(), 1);
    EXPECT_EQ(ptz.getPTZOperation(), "");
    EXPECT_EQ(ptz.getName(), "");

    // The copy constructor keeps the type id 1009.
    EtPTZOperation copy(ptz);
    EXPECT_EQ(copy.getDomainType(), 1009);

    // The list writer traces its own positions around the items'.
    std::vector<EtPTZOperation> list(1);
    Node listNode(new DomainXmlNode("PTZOperationList"));
    // start() restarts the capture, so the next take() returns only the list writer's lines. The
    // item writer's lines come between the list writer's own.
    output.start();
    EXPECT_TRUE(EtPTZOperationXml().createList(list, listNode));
    EXPECT_EQ(output.take(),
              ".\\EtPTZOperationXml102 ###########   EtPTZOperationXml    ########### \n"
              ".\\EtPTZOperationXml107 ###########   EtPTZOperationXml    ########### \n"
              ".\\EtPTZOperationXml22 ###########   EtPTZOperationXml    ########### \n"
              ".\\EtPTZOperationXml28 ###########   EtPTZOperationXml    ########### \n"
              "setProperty get nCameraID =1  \n"
              "setProperty get nPTZId =1  \n"
              ".\\EtPTZOperationXml116 ###########   EtPTZOperationXml    ########### \n");

    // An empty node: the entry line only.
    Node empty;
    output.start();
    EXPECT_FALSE(EtPTZOperationXml().parseList(empty, list));
    EXPECT_EQ(output.take(),
              ".\\EtPTZOperationXml123 ###########   EtPTZOperationXml    ########### \n");
}

// A mapper given a record of another type returns false and writes nothing, so the element still
// prints as "<SessionId />".
TEST(CoreRecords, MappersRefuseOtherTypes)
{
    EtResult result;
    Node node(new DomainXmlNode("SessionId"));
    EXPECT_FALSE(EtSessionIdXml().createDomainXmlNode(&result, node));
    EXPECT_EQ(print(node), "<SessionId />\n");

    HostNetwork network;
    EXPECT_FALSE(InetAddrXml().createDomainXmlNode(&network, node));
    DeviceSummaryInfo summary;
    EXPECT_FALSE(DeviceAccessParamXml().createDomainXmlNode(&summary, node));
    EXPECT_FALSE(HostNetworkXml().createDomainXmlNode(&summary, node));
    EXPECT_EQ(print(node), "<SessionId />\n");
}

// ---- value semantics -----------------------------------------------------------------------------

TEST(CoreRecords, TypeIdsAreNeverCopied)
{
    struct Case
    {
        int expected;
        int actual;
    } cases[] = {
        {144, InetAddr().getDomainType()},        {410, HostNetwork().getDomainType()},
        {98, DeviceAccessParam().getDomainType()}, {409, DeviceSummaryInfo().getDomainType()},
        {106, DeviceInfoEx().getDomainType()},    {364, User().getDomainType()},
        {367, UserParam().getDomainType()},       {1069, DeviceId().getDomainType()},
        {67, ChannelInfo().getDomainType()},      {415, Response().getDomainType()},
        {806, ChannelId().getDomainType()},       {807, NetId().getDomainType()},
        {59, CameraDevice().getDomainType()},     {100, DeviceBaseInfo().getDomainType()},
        {368, Version().getDomainType()},         {801, EtResult().getDomainType()},
        {1009, EtPTZOperation().getDomainType()}, {1023, EtSessionId().getDomainType()},
        {1096, EtAdapterType().getDomainType()},  {1097, EtIPProtoVer().getDomainType()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.actual, c.expected);

    DeviceSummaryInfo a = sampleSummary();
    DeviceSummaryInfo b;
    b = a;
    EXPECT_EQ(b.getDomainType(), 409);
    EXPECT_TRUE(b == a);
    b = b;  // self-assignment changes nothing
    EXPECT_TRUE(b == a);
    DeviceSummaryInfo moved(std::move(b));
    EXPECT_EQ(moved.getDomainType(), 409);
}

// Assignment replaces the target's five channels with the source's three and copies State and
// ReservedFlag, even though ReservedFlag is never written to XML.
TEST(CoreRecords, DeviceBaseInfoAssignment)
{
    DeviceBaseInfo source;
    source.setChannelInfoList(std::vector<ChannelInfo>(3));
    std::vector<ChannelInfo> three = source.getChannelInfoList();
    three[2].setChannelName("third");
    source.setChannelInfoList(three);
    source.setState((1LL << 40) + 5);
    source.setReservedFlag(7);
    DeviceBaseInfo target;
    target.setChannelInfoList(std::vector<ChannelInfo>(5));
    target = source;
    EXPECT_EQ(target.getDomainType(), 100);
    ASSERT_EQ(target.getChannelInfoList().size(), 3u);
    EXPECT_EQ(target.getChannelInfoList()[2].getChannelName(), "third");
    EXPECT_EQ(target.getState(), (1LL << 40) + 5);
    EXPECT_EQ(target.getReservedFlag(), 7);

    // A default record has an empty id, zero state, a default Version and no channels.
    DeviceBaseInfo fresh;
    EXPECT_EQ(fresh.getDeviceID(), "");
    EXPECT_EQ(fresh.getState(), 0);
    EXPECT_TRUE(fresh.getVersion() == Version());
    EXPECT_TRUE(fresh.getChannelInfoList().empty());
}

// Equality is case-sensitive on strings, both for Version and for IPv6 text. For InetAddr it also
// compares IPProtoVer.
TEST(CoreRecords, EqualityOperators)
{
    EXPECT_TRUE(Version() == Version());
    Version upper;
    upper.setHardwareVer("V1");
    Version lower;
    lower.setHardwareVer("v1");
    EXPECT_FALSE(upper == lower);

    InetAddr a;
    a.setIP("FE80::1");
    InetAddr b;
    b.setIP("fe80::1");
    EXPECT_FALSE(a == b);
    b.setIP("FE80::1");
    EXPECT_TRUE(a == b);
    b.setIPProtoVer(2);
    EXPECT_FALSE(a == b);
}

// Even when empty, a container reports 99999 as its own type id and the element class's id, 410,
// as its element type. A container of BaseDomain gives 0, BaseDomain's row.
TEST(CoreRecords, HostNetworkListFromVector)
{
    DomainVectorContainer<HostNetwork> empty(std::vector<HostNetwork>{});
    EXPECT_EQ(empty.getDomainType(), 99999);
    EXPECT_EQ(empty.getElementDomainType(), 410);
    EXPECT_TRUE(empty.domainList().empty());

    std::vector<HostNetwork> networks(2);
    networks[0].setNetId(1);
    networks[1].setNetId(2);
    // Construction copies the vector, so changing the container's first item leaves networks[0] at
    // 1.
    DomainVectorContainer<HostNetwork> list(networks);
    ASSERT_EQ(list.domainList().size(), 2u);
    EXPECT_EQ(list.domainList()[1].getNetId(), 2);
    list.domainList()[0].setNetId(9);
    EXPECT_EQ(networks[0].getNetId(), 1);

    DomainVectorContainer<BaseDomain> roots;
    EXPECT_EQ(roots.getElementDomainType(), 0);
}

// ---- the session target's connect address ----------------------------------------------------------

TEST(CoreRecords, ConnectAddressFollowsTheRouterMapping)
{
    DeviceInfoEx target;
    InetAddr device;
    device.setIP("192.168.0.5");
    device.setPORT(30001);
    device.setIPProtoVer(1);
    target.setDeviceAddr(device);
    target.setRouterAddr("10.1.2.3");
    target.setRouterMappingControlPort(8000);

    target.setRouterMappingEnableFlag(true);
    InetAddr routed = target.getConnectAddr();
    EXPECT_EQ(routed.getIP(), "10.1.2.3");
    EXPECT_EQ(routed.getPORT(), 8000);
    EXPECT_EQ(routed.getIPProtoVer(), 1);

    target.setRouterMappingEnableFlag(false);
    EXPECT_EQ(target.getConnectAddr(), device);

    // The version is the one the address has, not the device address's.
    target.setRouterMappingEnableFlag(true);
    // An IPv6 router address gives version 2, although the device address says 1.
    target.setRouterAddr("2001:db8::1");
    routed = target.getConnectAddr();
    EXPECT_EQ(routed.getIP(), "2001:db8::1");
    EXPECT_EQ(routed.getIPProtoVer(), 2);

    // Nothing to resolve: the device address's version stands.
    target.setRouterAddr("");
    routed = target.getConnectAddr();
    EXPECT_EQ(routed.getIP(), "");
    EXPECT_EQ(routed.getPORT(), 8000);
    EXPECT_EQ(routed.getIPProtoVer(), 1);
}

// The case lists pin the checks as they behave. For IPv4: leading zeros and an optional ":port"
// from 1 to 65535 pass, while a final octet of 255, three or five parts, or letters fail. For
// IPv6: a prefix length up to 128 passes, while nine groups, a five-digit group, a mapped IPv4
// form and /129 fail.
TEST(CoreRecords, AddressChecks)
{
    const char* v4yes[] = {"192.168.1.1", "192.168.1.1:80", "010.001.1.1", "0.0.0.0", "255.255.255.254"};
    const char* v4no[] = {"192.168.1.255", "1.2.3.256", "1.2.3", "1.2.3.4.5", "1.2.3.4:0", "1.2.3.4:65536",
                          "a.b.c.d", "", "1..2.3"};
    for (const char* t : v4yes)
        EXPECT_TRUE(IPTool::checkIPv4Address(t)) << t;
    for (const char* t : v4no)
        EXPECT_FALSE(IPTool::checkIPv4Address(t)) << t;
    const char* v6yes[] = {"fe80::1", "2001:db8::1/64", "::", ""};
    const char* v6no[] = {"1:2:3:4:5:6:7:8:9", "12345::1", "::ffff:1.2.3.4", "fe80::1/129", "fe80::1/-1"};
    for (const char* t : v6yes)
        EXPECT_TRUE(IPTool::checkIPv6Address(t)) << t;
    for (const char* t : v6no)
        EXPECT_FALSE(IPTool::checkIPv6Address(t)) << t;

    InetAddr addr;
    addr.setPORT(7);
    // getInetAddr refuses null. On success it sets the IP and version 1 but leaves the earlier
    // port 7 as it was.
    IPTool tool;
    EXPECT_FALSE(tool.getInetAddr(nullptr, addr));
    EXPECT_TRUE(tool.getInetAddr("10.0.0.1", addr));
    EXPECT_EQ(addr.getIP(), "10.0.0.1");
    EXPECT_EQ(addr.getIPProtoVer(), 1);
    EXPECT_EQ(addr.getPORT(), 7);
    // Refused by the IPv4 check, found by the resolver as a numeric address.
    EXPECT_TRUE(tool.getInetAddr("192.168.1.255", addr));
    EXPECT_EQ(addr.getIP(), "192.168.1.255");
    EXPECT_EQ(addr.getIPProtoVer(), 1);
}
// ---- every core record: default text under its element name, list item tag -------------------

// Writes a default T under its element name, and a one-record list of T under
// the list tag; gives the single text and the list's child tag.
template <class T>
std::pair<std::string, std::string> defaultForms(const char* element)
{
    // Each record class names its mapper as the nested type T::Xml. The record is const, so
    // writing must not change it.
    typename T::Xml mapper;
    const T record;
    const std::string single = writeVirtual(mapper, record, element);
    DomainVectorContainer<T> list;
    list.domainList().resize(1);
    Node listNode(new DomainXmlNode(std::string(element) + "List"));
    EXPECT_TRUE(mapper.createDomainXmlNode(&list, listNode)) << element;
    // The tag is read only when the list has exactly one child. Otherwise it stays empty, so the
    // comparison in the caller fails.
    std::vector<Node> children;
    EXPECT_TRUE(listNode->getChildNodes(children)) << element;
    std::string tag;
    if (children.size() == 1u)
        children[0]->getName(tag);
    return {single, tag};
}

// Every core record writes its default under its element name, and its list items under its class
// name. For example, EtResult's items are tagged "EtResult" even though its single element is
// "Result".
TEST(CoreRecords, EveryCoreRecordsDefaultTextAndListItemTag)
{
    struct Case
    {
        std::pair<std::string, std::string> forms;
        const char* single;  // null: attribute names left to the implementer
        const char* itemTag;
    };
    // The capture must be open before the array is built, because defaultForms runs during
    // initialization. take() then discards those trace lines.
    StdoutCapture output;  // EtPTZOperationXml traces its steps
    const Case cases[] = {
        {defaultForms<InetAddr>("InetAddr"), "<InetAddr IP=\"\" PORT=\"0\" IPProtoVer=\"0\" />\n", "InetAddr"},
        {defaultForms<HostNetwork>("HostNetwork"),
         "<HostNetwork NetId=\"0\" WorkingType=\"0\" DHCP=\"false\" LocalIp=\"\" LocalSubnetMask=\"\" "
         "Gateway=\"\" PrimaryDNSIp=\"\" SpareDNSIp=\"\" IPProtoVer=\"0\" />\n",
         "HostNetwork"},
        {defaultForms<DeviceAccessParam>("DeviceAccessParam"),
         "<DeviceAccessParam LocalIp=\"\" ControlPort=\"0\" VideoTransferPort=\"0\" AudioTransferPort=\"0\" "
         "HttpPort=\"0\" />\n",
         "DeviceAccessParam"},
        {defaultForms<DeviceSummaryInfo>("DeviceSummaryInfo"),
         "<DeviceSummaryInfo DeviceId=\"\" DeviceType=\"0\" DeviceName=\"\" DeviceIP=\"\" DevicePort=\"0\" "
         "MACAddr=\"\" ManufacturerName=\"\" ManufacturerId=\"\" ProductModel=\"\" SN=\"\" SoftWareInfo=\"\" "
         "HardWareInfo=\"\" />\n",
         "DeviceSummaryInfo"},
        {defaultForms<DeviceInfoEx>("DeviceInfoEx"),
         "<DeviceInfoEx UserID=\"\" Password=\"\" DeviceID=\"\" DeviceName=\"\" DeviceType=\"0\" "
         "RouterMappingEnableFlag=\"false\" RouterAddr=\"\" RouterMappingControlPort=\"0\" "
         "RouterMappingTCPAVPort=\"0\" RouterMappingRTSPPort=\"0\" RouterMappingRTPPort=\"0\" "
         "RouterMappingRTCPPort=\"0\">\n\t<DeviceAddr IP=\"\" PORT=\"0\" IPProtoVer=\"0\" />\n</DeviceInfoEx>\n",
         "DeviceInfoEx"},
        {defaultForms<User>("User"), "<User SourceId=\"\" IP=\"\" Port=\"0\" UserName=\"\" Password=\"\" />\n",
         "User"},
        {defaultForms<UserParam>("UserParam"), "<UserParam UserName=\"\" Password=\"\" Desc=\"\" />\n",
         "UserParam"},
        {defaultForms<DeviceId>("DeviceId"), "<DeviceId Id=\"\" />\n", "DeviceId"},
        {defaultForms<ChannelInfo>("ChannelInfo"),
         "<ChannelInfo LocalChannelID=\"0\" State=\"0\" ChannelName=\"\" DeviceID=\"\" DeviceType=\"0\" />\n",
         "ChannelInfo"},
        {defaultForms<Response>("Response"), "<Response RequestId=\"0\" SucceedFlag=\"0\" ErrorNo=\"0\" />\n",
         "Response"},
        {defaultForms<ChannelId>("ChannelId"), "<ChannelId Id=\"0\" />\n", "ChannelId"},
        {defaultForms<NetId>("NetId"), "<NetId Id=\"0\" />\n", "NetId"},
        {defaultForms<EtResult>("Result"), "<Result Code=\"0\" />\n", "EtResult"},
        {defaultForms<EtSessionId>("SessionId"), "<SessionId SessionId=\"0\" />\n", "EtSessionId"},
        {defaultForms<EtAdapterType>("AdapterType"), "<AdapterType Type=\"0\" />\n", "EtAdapterType"},
        {defaultForms<EtIPProtoVer>("IPProtoVer"), "<IPProtoVer IPProtoVer=\"0\" />\n", "EtIPProtoVer"},
        {defaultForms<EtPTZOperation>("PTZOperation"),
         "<PTZOperation CameraId=\"1\" PTZId=\"1\" PTZOperation=\"\" Name=\"\" />\n", "EtPTZOperation"},
        {defaultForms<Version>("Version"), nullptr, "Version"},
        {defaultForms<CameraDevice>("CameraDevice"), nullptr, "CameraDevice"},
        {defaultForms<DeviceBaseInfo>("DeviceBaseInfo"), nullptr, "DeviceBaseInfo"},
    };
    output.take();
    for (const Case& c : cases) {
        // For the three records without fixed text, only the list item tag is checked.
        if (c.single != nullptr) {
            EXPECT_EQ(c.forms.first, c.single);
        }
        EXPECT_EQ(c.forms.second, c.itemTag);
    }
}

// These cases check reading defaults, negative ids, empty lists, the maximum port, and refusal of
// a foreign record.
TEST(CoreRecords, FurtherReadingCases)
{
    // A summary without "DevicePort" reads port 0; the other fields still read.
    DeviceSummaryInfo summary;
    summary.setDevicePort(80);
    Node noPort = element("<DeviceSummaryInfo DeviceId=\"d\" HardWareInfo=\"h\" />");
    EXPECT_TRUE(DeviceSummaryInfoXml().parseSingle(noPort, summary));
    EXPECT_EQ(summary.getDevicePort(), 0);
    EXPECT_EQ(summary.getDeviceId(), "d");
    EXPECT_EQ(summary.getHardWareInfo(), "h");

    // NetId -1 travels as "-1".
    NetId net;
    net.setId(-1);
    Node netNode(new DomainXmlNode("NetId"));
    EXPECT_TRUE(NetIdXml().createSingle(net, netNode));
    EXPECT_EQ(print(netNode), "<NetId Id=\"-1\" />\n");
    NetId back;
    // The id -1 survives the round trip with its sign.
    EXPECT_TRUE(NetIdXml().parseSingle(netNode, back));
    EXPECT_EQ(back.getId(), -1);

    // Only ChannelName: the numbers read 0, the device id empty.
    ChannelInfo channel;
    channel.setState(4);
    channel.setDeviceType(5);
    Node onlyName = element("<ChannelInfo ChannelName=\"c\" />");
    EXPECT_TRUE(ChannelInfoXml().parseSingle(onlyName, channel));
    EXPECT_EQ(channel.getState(), 0);
    EXPECT_EQ(channel.getDeviceType(), 0);

    // The list reader on an element without children appends nothing.
    std::vector<ChannelInfo> channels(1);
    Node empty = element("<ChannelInfoList />");
    // An element without children returns true and appends nothing, so the existing single entry
    // stays. This differs from the container reader, which replaces its contents.
    EXPECT_TRUE(ChannelInfoXml().parseList(empty, channels));
    EXPECT_EQ(channels.size(), 1u);

    // A RouterMappingRTSPPort of 65535 is written as 65535.
    DeviceInfoEx target;
    // 65535, the largest uint16_t, is written as 65535, with no sign change.
    target.setRouterMappingRTSPPort(65535);
    Node targetNode(new DomainXmlNode("DeviceInfoEx"));
    EXPECT_TRUE(DeviceInfoExXml().createSingle(target, targetNode));
    EXPECT_NE(print(targetNode).find(" RouterMappingRTSPPort=\"65535\" "), std::string::npos);

    // HostNetworkXml refuses an InetAddr; a copied EtPTZOperation has all four values.
    InetAddr addr;
    Node node(new DomainXmlNode("HostNetwork"));
    EXPECT_FALSE(HostNetworkXml().createDomainXmlNode(&addr, node));
    EXPECT_EQ(print(node), "<HostNetwork />\n");
    EtPTZOperation ptz;
    ptz.setCameraId(3);
    ptz.setPTZId(4);
    ptz.setPTZOperation("Up");
    ptz.setName("n");
    // The copy constructor copies all four values and keeps the type id 1009.
    const EtPTZOperation copy(ptz);
    EXPECT_EQ(copy.getDomainType(), 1009);
    EXPECT_EQ(copy.getCameraId(), 3);
    EXPECT_EQ(copy.getPTZId(), 4);
    EXPECT_EQ(copy.getPTZOperation(), "Up");
    EXPECT_EQ(copy.getName(), "n");
}
} // namespace
