// The registration of the registration, node, account, stream and display
// entities, and a round trip of each through the registry
// (RegistryAreaTestSupport.h) from samples written out by hand, list items
// carrying the class name. Then the three records whose names a received body
// gives to other records, and an EtParameters inside the body's root
// "Parameters".

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ByteBuffer.h"
#include "DomainVectorContainer.h"
#include "EntitiesDomains.h"
#include "EtDeviceSummaryInfo.h"
#include "EtHostNetwork.h"
#include "EtImageFormat.h"
#include "EtParameters.h"
#include "RegistryAreaTestSupport.h"
#include "SDKNormalXmlBodyParser.h"

using namespace rt;

namespace {

// Shared by the Register and BroadcastResp samples. It ends in a newline but has no indent, so
// each sample adds the tab before it.
const std::string kEntitySummary =
    "<DeviceSummaryInfo DeviceId=\"cam-7\" DeviceType=\"1\" DeviceName=\"Gate\" DeviceIP=\"192.168.1.64\" "
    "DevicePort=\"30001\" MACAddr=\"00:11:22:33:44:55\" ManufacturerName=\"M\" ManufacturerId=\"9\" "
    "ProductModel=\"IPC-1\" SN=\"SN01\" SoftWareInfo=\"V1.2\" HardWareInfo=\"H3\" />\n";

std::string entityAddr(const char* tag, const char* ip, const char* port)
{
    return std::string("<") + tag + " IP=\"" + ip + "\" PORT=\"" + port + "\" IPProtoVer=\"1\" />\n";
}

// Each sample pairs a type id and element name with the exact text the registry must write, tabs
// and newlines included. The table is built once, on the first call, and returned by reference.
const std::vector<RegistrySample>& entitySamples()
{
    // The values include a negative DataChannelId and State, 65535 for SubCommandID, escaped & < >
    // in attribute text, floats written with six decimals, and lists nested several levels deep.
    static const std::vector<RegistrySample> all = {
        {819, "AddressReq", "<AddressReq AddressType=\"1\" IPProtoVer=\"2\" LinkType=\"3\" />\n"},
        {821, "DataChannelReq", "<DataChannelReq ChannelID=\"2\" LinkMode=\"1\" />\n"},
        {823, "VideoStreamReq",
         "<VideoStreamReq ChannelID=\"1\" StreamID=\"2\" StreamFormat=\"3\" DataChannelId=\"-4\" />\n"},
        {1002, "MakeKeyFrame", "<MakeKeyFrame CameraId=\"1\" StreamId=\"2\" ConsumerId=\"3\" />\n"},
        {1004, "MicrophoneReq", "<MicrophoneReq CameraId=\"1\" EncodeType=\"2\" StreamFormat=\"3\" DataChannelId=\"4\" />\n"},
        {1006, "UserName", "<UserName Name=\"operator\" />\n"},
        {1007, "PrivateLiveVideoLayoutSet",
         "<PrivateLiveVideoLayoutSet UserName=\"operator\">\n\t<LiveVideoLayoutList>\n"
         "\t\t<LiveVideoLayout LayoutName=\"Lobby\" UserName=\"operator\" AccessControlType=\"1\" LayoutMode=\"4\" "
         "LayoutWindowNum=\"1\" CycleScanInterval=\"30\">\n\t\t\t<LayoutWindowList>\n"
         "\t\t\t\t<LayoutWindow WinId=\"1\">\n\t\t\t\t\t<LiveVideoChannelList>\n"
         "\t\t\t\t\t\t<LiveVideoChannel DeviceID=\"nvr-1\" ChannelID=\"2\" />\n"
         "\t\t\t\t\t</LiveVideoChannelList>\n\t\t\t\t</LayoutWindow>\n"
         "\t\t\t</LayoutWindowList>\n\t\t</LiveVideoLayout>\n"
         "\t</LiveVideoLayoutList>\n</PrivateLiveVideoLayoutSet>\n"},
        {1016, "Register",
         "<Register>\n\t" + kEntitySummary +
             "\t<DeviceAccessParam LocalIp=\"192.168.1.64\" ControlPort=\"30001\" VideoTransferPort=\"30002\" "
             "AudioTransferPort=\"30003\" HttpPort=\"80\" />\n</Register>\n"},
        {1017, "RegisterResp",
         "<RegisterResp DeviceId=\"cam-7\" CommunicationVerifyCode=\"200\">\n"
         "\t<HeartbeatParam HeartbeatEnableFlag=\"true\" HeartbeatServerIp=\"10.0.0.5\" HeartbeatServerPort=\"7661\" "
         "HeartbeatInterval=\"30\" HeartbeatAckTimeout=\"10\" HeartbeatTimeoutCount=\"3\" IPProtoVer=\"1\" />\n"
         "</RegisterResp>\n"},
        {1021, "Security", "<Security SubCommandID=\"65535\" OperatorType=\"2\" />\n"},
        {1024, "State", "<State State=\"-1\" />\n"},
        {1025, "SplitHead", "<SplitHead SplitNum=\"9\" />\n"},
        {1026, "CameraId", "<CameraId Id=\"4\" />\n"},
        {1027, "StreamURIReq",
         "<StreamURIReq UserName=\"admin\" Password=\"pw\" CameraID=\"1\" StreamID=\"2\" RtspTransferProtocol=\"1\">\n"
         "\t" + entityAddr("InetAddr", "192.168.1.64", "554") + "</StreamURIReq>\n"},
        {1028, "StreamURIResp", "<StreamURIResp StreamURI=\"rtsp://192.168.1.64:554/1/2?a=b&amp;c=d\" />\n"},
        {1029, "StringList",
         "<StringList>\n\t<StringList>\n\t\t<String String=\"a\" />\n\t\t<String String=\"b c\" />\n"
         "\t</StringList>\n</StringList>\n"},
        {1031, "SystemReq", "<SystemReq SystemCommand=\"reboot now\" />\n"},
        {1032, "SystemResp", "<SystemResp Response=\"ok\" />\n"},
        {1046, "VideoEncodeFormat", "<VideoEncodeFormat VideoEncodeFormat=\"2\" />\n"},
        {1048, "VideoStreamRespParam",
         "<VideoStreamRespParam ConsumerId=\"5\">\n\t" + entityAddr("StreamAddr", "239.1.1.1", "6000") +
             "</VideoStreamRespParam>\n"},
        {1050, "ConsumerId", "<ConsumerId Id=\"6\" />\n"},
        {1052, "WebServerPort", "<WebServerPort WebServerPort=\"8080\" />\n"},
        {1053, "DataChannelId", "<DataChannelId Id=\"7\" />\n"},
        {1061, "AudioStreamReq", "<AudioStreamReq CameraId=\"1\" StreamId=\"2\" ConsumerId=\"3\" />\n"},
        {1062, "BroadcastResp",
         "<BroadcastResp>\n"
         "\t<HostNetwork NetId=\"1\" WorkingType=\"2\" DHCP=\"true\" LocalIp=\"192.168.1.64\" "
         "LocalSubnetMask=\"255.255.255.0\" Gateway=\"192.168.1.1\" PrimaryDNSIp=\"8.8.8.8\" SpareDNSIp=\"8.8.4.4\" "
         "IPProtoVer=\"1\" />\n\t" + kEntitySummary + "</BroadcastResp>\n"},
        {1063, "ChangePasswordReq", "<ChangePasswordReq OldPassword=\"old\" NewPassword=\"new\" />\n"},
        {1065, "CommunicationMode", "<CommunicationMode Mode=\"2\" />\n"},
        {1071, "ConfigureVideoEncodeQualityReq",
         "<ConfigureVideoEncodeQualityReq ConsumerId=\"3\">\n\t<VideoEncodeQualityList>\n"
         "\t\t<VideoEncodeQuality VideoSystem=\"1\" FrameRate=\"12.500000\" ImageFormatId=\"2\" BitRateType=\"1\" "
         "BitRate=\"2048\" Quant=\"4\" IFrameInterval=\"50\" EncodeType=\"1\" Quality=\"3\" CodingFlag=\"1\" />\n"
         "\t</VideoEncodeQualityList>\n</ConfigureVideoEncodeQualityReq>\n"},
        {1073, "VideoOutSwitchFlag", "<VideoOutSwitchFlag Flag=\"true\" ShowIPFlag=\"false\" />\n"},
        {1074, "WindowMode", "<WindowMode Mode=\"4\" />\n"},
        {1075, "ModeID", "<ModeID ID=\"2\" />\n"},
        {1077, "DecoderReq", "<DecoderReq WindowId=\"3\" DataChannelId=\"9\" />\n"},
        {1078, "DeviceConfigurXmlString", "<DeviceConfigurXmlString XmlString=\"&lt;a&gt;1&lt;/a&gt;\" />\n"},
        {1079, "HoldTypeList",
         "<HoldTypeList>\n\t<TypeList>\n\t\t<Type Type=\"2\" />\n\t\t<Type Type=\"-5\" />\n\t</TypeList>\n"
         "</HoldTypeList>\n"},
        {1092, "HeartbeatReq",
         "<HeartbeatReq DeviceId=\"cam-7\" DeviceType=\"1\" CommunicationVerifyCode=\"0x5A\">\n"
         "\t<DeviceWorkState>\n"
         "\t\t<CpuStatistic CpuPercent=\"37.500000\" CpuStatus=\"1\" />\n"
         "\t\t<MemStatistic MemTotalSize=\"1024\" MemFreeSize=\"256\" />\n"
         "\t\t<DiskStatisticList>\n"
         "\t\t\t<DiskStatistic DiskId=\"1\" DiskTotalSize=\"2000\" DiskFreeSize=\"500\" DiskStatus=\"2\" />\n"
         "\t\t</DiskStatisticList>\n"
         "\t\t<VideoChannelStatisticList>\n"
         "\t\t\t<VideoChannelStatistic CameraId=\"1\" RecordStatus=\"1\" CaptureStatus=\"1\" SignalStatus=\"0\" "
         "HardwareStatus=\"0\" BitRate=\"4096\" />\n"
         "\t\t</VideoChannelStatisticList>\n"
         "\t\t<AlarmInStatisticList>\n"
         "\t\t\t<AlarmInStatistic AlarmInId=\"1\" AlarmInStatus=\"1\" LastAlarmTime=\"1700000000\" />\n"
         "\t\t</AlarmInStatisticList>\n"
         "\t\t<AlarmOutStatisticList>\n"
         "\t\t\t<AlarmOutStatistic AlarmOutId=\"2\" AlarmOutStatus=\"0\" LastAlarmTime=\"0\" />\n"
         "\t\t</AlarmOutStatisticList>\n"
         "\t</DeviceWorkState>\n"
         "</HeartbeatReq>\n"},
        {1093, "IntelligenceAnalyseStreamReq",
         "<IntelligenceAnalyseStreamReq CameraId=\"1\" StreamId=\"2\" ConsumerId=\"3\" Type=\"4\" />\n"},
        {1094, "InterPhoneReq", "<InterPhoneReq DecodeType=\"1\" DataChannelId=\"2\" />\n"},
        {1095, "InterPhoneResp",
         "<InterPhoneResp RTPAddrLen=\"16\" AudioInfoLen=\"18\">\n\t" + entityAddr("RTPAddr", "10.0.0.9", "5004") +
             "\t<AudioInfo FormatTag=\"1\" Channels=\"1\" SamplesPerSec=\"8000\" AvgBytesPerSec=\"16000\" "
             "BlockAlign=\"2\" BitsPerSample=\"16\" CBSize=\"0\" EncodeType=\"3\" />\n</InterPhoneResp>\n"},
        {1100, "Parameters", "<Parameters Parameters=\"brightness=50\" ChannelId=\"2\" />\n"},
        {1101, "ParamMode", "<ParamMode ParamMode=\"1\" />\n"},
        {1102, "Scheme", "<Scheme Scheme=\"3\" />\n"},
        {1103, "SensorType", "<SensorType SensorType=\"2\" />\n"},
        {1121, "DeviceNodeFile",
         "<DeviceNodeFile Path=\"/config/node.xml\">\n\t<DeviceNodeInfoList>\n"
         "\t\t<EtDeviceNodeInfo DomainName=\"net\" DomainNode=\"eth0\" DomainVer=\"2\" />\n"
         "\t\t<EtDeviceNodeInfo DomainName=\"video\" DomainNode=\"ch1\" DomainVer=\"1\" />\n"
         "\t</DeviceNodeInfoList>\n</DeviceNodeFile>\n"},
        {1122, "DeviceNodeInfo", "<DeviceNodeInfo DomainName=\"net\" DomainNode=\"eth0\" DomainVer=\"3\" />\n"},
        {1123, "InfraredParam", "<InfraredParam Mode=\"1\" Near=\"10\" Middle=\"20\" Far=\"30\" BrightnessMode=\"2\" />\n"},
        {1124, "ModuleInfo", "<ModuleInfo ModuleName=\"onvif\" Enable=\"true\" ModuleID=\"4\" InitID=\"1\" />\n"},
        {1128, "VideoControl", "<VideoControl ControllType=\"1\" ConsumerId=\"2\" TransferMode=\"3\" />\n"},
        {1919, "MotionDetectionStreamReq", "<MotionDetectionStreamReq CameraId=\"1\" ConsumerId=\"2\" />\n"},
    };
    return all;
}

// The 51 records of these topics: 48 that decode by name, and three written
// under a name that a received body gives to another record, checked below;
// in type-id order, list items carrying the class name ("EtUserName" inside
// "UserNameList"). The other topics of the area have test programs of their own.
const RegistryArea kEntityFirstHalf{
    .area = DomainArea::Entities,
    .registerDomains = registerEntitiesDomains,
    .order = RegistrationOrder::RowsThenNestedInIdOrder,
    .otherRows = {802, 816, 1107},
    .partOfArea = true,
    .coveredRows = 51,
    .itemsTaggedWithClassName = true,
};

// A message body through the XML body codec, and back.
std::string entityBody(const CommandBodyList& records)
{
    // createCommandBody writes every record into out. A failure is flagged by EXPECT_TRUE, but the
    // written bytes are returned anyway.
    SDKNormalXmlBodyParser codec;
    ByteBuffer out;
    EXPECT_TRUE(codec.createCommandBody(records, out));
    // The string is built from the buffer's length, so the bytes need not end in a zero.
    return std::string(reinterpret_cast<const char*>(out.data()), out.length());
}

CommandBodyList entityUnbody(const std::string& text)
{
    SDKNormalXmlBodyParser codec;
    ByteBuffer in;
    // The buffer is allocated one byte larger than the text before the text is appended. Each step
    // is checked, and the records are returned whatever parseCommandBody answered, so later
    // assertions report any shortfall.
    EXPECT_TRUE(in.allocate(static_cast<int>(text.size()) + 1));
    EXPECT_TRUE(in.append(text.data(), static_cast<std::uint32_t>(text.size())));
    CommandBodyList records;
    EXPECT_TRUE(codec.parseCommandBody(in, records));
    return records;
}

// Every encoded body starts with this declaration, ended by CR LF rather than the bare newlines
// used inside the body.
const std::string kEntityDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";

} // namespace

TEST(EntityRegistryFirstHalf, RegistrationMatchesTheTypeTable)
{
    // Checks the area's registrations against the samples. The table holds 48 entries because the
    // three remaining covered rows, listed in otherRows, have no sample that decodes back to them.
    expectAreaRegistration(kEntityFirstHalf, entitySamples());
    EXPECT_EQ(entitySamples().size(), 48u);

    // SCOPED_TRACE labels each failure below with the class name of the entry being checked.
    for (const DomainRegistration& e : areaRegistrations(kEntityFirstHalf)) {
        SCOPED_TRACE(e.className);
        // For the other entries, the class name is "Et" followed by the element name, as with
        // EtUserName and UserName.
        if (e.typeId < 4600) {  // the two PTZ configurations keep "Et" in their names
            EXPECT_EQ(std::string("Et") + e.elementName, e.className);
        }
        // The registry serves the row from this entry, by id.
        std::unique_ptr<IDomainXml> byId(DomainXmlFactory::createDomainXml(e.typeId));
        EXPECT_NE(byId, nullptr);
    }
}

TEST(EntityRegistryFirstHalf, EveryRecordRoundTrips)
{
    // Each of the 48 samples goes through expectAreaRoundTrips against the same area description
    // used by the registration test.
    expectAreaRoundTrips(kEntityFirstHalf, entitySamples());
}

// EtDeviceSummaryInfo, EtHostNetwork and EtImageFormat: written under the
// names of a core or model record, which a received body always makes; their
// own mappers read their text back.
TEST(EntityRegistryFirstHalf, WrittenOnlyUnderSharedNames)
{
    // Only a few fields are set on each entity, so the expected texts below show which defaults
    // each one writes.
    EtDeviceSummaryInfo counts;
    counts.setMaxChannelNumber(16);
    counts.setDiskNumber(2);
    counts.setMaxPlaybackChannelNumber(4);
    EtHostNetwork adapter;
    adapter.setNetId(1);
    adapter.setDHCP(true);
    adapter.setLocalIp("192.168.1.64");
    adapter.setLocalSubnetMask("255.255.255.0");
    adapter.setIPProtoVer(1);
    EtImageFormat format;
    format.setCameraId(3);
    format.setImageFormatId(5);
    auto* adapters = new DomainVectorContainer<EtHostNetwork>();
    // The list holds two equal adapters, so the expected text repeats one item string.
    adapters->domainList() = {adapter, adapter};

    // The unset counts are still written, as 0.
    const std::string countsText =
        "<DeviceSummaryInfo MaxChannelNumber=\"16\" DiskNumber=\"2\" NetworkCardNumber=\"0\" "
        "AlarmInDeviceNumber=\"0\" AlarmOutputDeviceNumber=\"0\" MaxDispatchNumber=\"0\" "
        "MaxPlaybackChannelNumber=\"4\" />";
    // The entity adapter writes no WorkingType attribute, and its unset address fields are written
    // as empty strings.
    const std::string adapterText =
        "<HostNetwork NetId=\"1\" DHCP=\"true\" LocalIp=\"192.168.1.64\" LocalSubnetMask=\"255.255.255.0\" "
        "Gateway=\"\" PrimaryDNSIp=\"\" SpareDNSIp=\"\" IPProtoVer=\"1\" />";
    const std::string formatText = "<ImageFormat CameraId=\"3\" ImageFormatId=\"5\" />";
    // List items carry the class name. The item is adapterText with its leading "<HostNetwork"
    // replaced by "<EtHostNetwork", attributes unchanged.
    const std::string item = "<EtHostNetwork" + adapterText.substr(std::string("<HostNetwork").size());
    // The body holds four records: three single entities and the list of two adapters.
    const std::string body = entityBody({SafePointer<BaseDomain>(new EtDeviceSummaryInfo(counts)),
                                         SafePointer<BaseDomain>(new EtHostNetwork(adapter)),
                                         SafePointer<BaseDomain>(new EtImageFormat(format)),
                                         SafePointer<BaseDomain>(adapters)});
    // The root is Parameters with Version 1. Each record is a tab-indented child under its shared
    // element name, and the list's items are indented one level further.
    EXPECT_EQ(body, kEntityDeclaration + "<Parameters Version=\"1\">\n\t" + countsText + "\n\t" + adapterText +
                        "\n\t" + formatText + "\n\t<HostNetworkList>\n\t\t" + item + "\n\t\t" + item +
                        "\n\t</HostNetworkList>\n</Parameters>\n");

    // Decoding gives the core and model records, never the entity records.
    const CommandBodyList back = entityUnbody(body);
    // Whether the ImageFormat child yields a record depends on id 143 being registered. Without
    // it, the body decodes to three records instead of four.
    const bool haveImageFormat = findDomainRegistration(143) != nullptr;
    ASSERT_EQ(back.size(), haveImageFormat ? 4u : 3u);
    for (const SafePointer<BaseDomain>& r : back) {
        // listElementTypeId of each decoded record must differ from all three entity ids in
        // otherRows.
        for (int id : kEntityFirstHalf.otherRows)
            EXPECT_NE(listElementTypeId(*r), id);
    }
    // The summary decodes as the record with id 409, which keeps none of the counts. Every field
    // of its own is written at its default.
    EXPECT_EQ(back[0]->getDomainType(), 409);
    EXPECT_EQ(registryEncode(*back[0]),
              "<DeviceSummaryInfo DeviceId=\"\" DeviceType=\"0\" DeviceName=\"\" DeviceIP=\"\" DevicePort=\"0\" "
              "MACAddr=\"\" ManufacturerName=\"\" ManufacturerId=\"\" ProductModel=\"\" SN=\"\" SoftWareInfo=\"\" "
              "HardWareInfo=\"\" />\n");
    // The adapter comes back as id 410. It writes a WorkingType of 0 that the entity never wrote,
    // and keeps the other values.
    EXPECT_EQ(back[1]->getDomainType(), 410);
    const std::string coreAdapter =
        "<HostNetwork NetId=\"1\" WorkingType=\"0\" DHCP=\"true\" LocalIp=\"192.168.1.64\" "
        "LocalSubnetMask=\"255.255.255.0\" Gateway=\"\" PrimaryDNSIp=\"\" SpareDNSIp=\"\" IPProtoVer=\"1\" />\n";
    EXPECT_EQ(registryEncode(*back[1]), coreAdapter);
    if (haveImageFormat) {
        EXPECT_EQ(back[2]->getDomainType(), 143);
        // ImageFormatId 5 survives. CameraId is absent from record 143's text, and ImageFormatName
        // is written empty.
        EXPECT_EQ(registryEncode(*back[2]), "<ImageFormat ImageFormatId=\"5\" ImageFormatName=\"\" />\n");
    }
    // The list is the last record whether or not ImageFormat decoded, hence back() rather than a
    // fixed index.
    const BaseDomain& list = *back.back();
    EXPECT_EQ(list.getDomainType(), BaseDomain::kListTypeId);
    EXPECT_EQ(listElementTypeId(list), 410);
    // Its items are 410 adapters, written under HostNetwork rather than under the class-name tag
    // they were sent with.
    EXPECT_EQ(registryEncode(list), "<HostNetworkList>\n\t" + coreAdapter + "\t" + coreAdapter + "</HostNetworkList>\n");

    // The entity mappers themselves read their own text back.
    EtDeviceSummaryInfo countsBack;
    // readInto, and written with an explicit tag, show that each entity mapper reproduces its own
    // text exactly, apart from the trailing newline.
    ASSERT_TRUE(readInto(countsText, countsBack));
    EXPECT_EQ(written(countsBack, "DeviceSummaryInfo"), countsText + "\n");
    EtHostNetwork adapterBack;
    ASSERT_TRUE(readInto(adapterText, adapterBack));
    EXPECT_EQ(written(adapterBack, "HostNetwork"), adapterText + "\n");
    EtImageFormat formatBack;
    ASSERT_TRUE(readInto(formatText, formatBack));
    EXPECT_EQ(written(formatBack, "ImageFormat"), formatText + "\n");
    DomainVectorContainer<EtHostNetwork> adaptersBack;
    const std::string listText = "<HostNetworkList>\n\t" + item + "\n\t" + item + "\n</HostNetworkList>\n";
    // A container read accepts the EtHostNetwork item tags and keeps both items.
    ASSERT_TRUE(virtualRead<EtHostNetwork>(listText, adaptersBack));
    ASSERT_EQ(adaptersBack.domainList().size(), 2u);
    // Checking the second item's mask shows that the last item is read in full, not only the
    // first.
    EXPECT_EQ(adaptersBack.domainList()[1].getLocalSubnetMask(), "255.255.255.0");
}

// "Parameters" is also the body's root: an EtParameters is a child
// "Parameters" of the root "Parameters", and decodes as such.
TEST(EntityRegistryFirstHalf, ParametersInsideTheBodyRoot)
{
    // The record's own Parameters attribute, its element and the body root all share one name.
    EtParameters parameters;
    parameters.setParameters("contrast=40");
    parameters.setChannelId(3);
    const std::string body = entityBody({SafePointer<BaseDomain>(new EtParameters(parameters))});
    // The record becomes a child element named Parameters inside the root Parameters, which alone
    // carries Version.
    EXPECT_EQ(body, kEntityDeclaration +
                        "<Parameters Version=\"1\">\n\t<Parameters Parameters=\"contrast=40\" ChannelId=\"3\" />\n"
                        "</Parameters>\n");
    const CommandBodyList back = entityUnbody(body);
    ASSERT_EQ(back.size(), 1u);
    // The decoder must tell the child from the root and return an EtParameters; dynamic_cast
    // yields null for any other type, which the next assertion rejects.
    const auto* decoded = dynamic_cast<const EtParameters*>(back[0].get());
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->getParameters(), "contrast=40");
    EXPECT_EQ(decoded->getChannelId(), 3);
}
