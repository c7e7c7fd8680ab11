// The area's registration and a round trip of every record of the area
// through the registry (RegistryAreaTestSupport.h), from samples written out
// by hand; nothing is printed for a complete record.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DeviceDomains.h"
#include "RegistryAreaTestSupport.h"

using namespace rt;

namespace {

// The inner MonitorTypeAbility items share their wrapper's tag; the block is indented one tab
// because it is appended as the last child of the NVRDeviceAbility sample.
const std::string kDeviceMonitorTypes =
    "\t<MonitorTypeAbility>\n"
    "\t\t<MonitorTypeAbility MonitorID=\"1\" MonitorName=\"HDMI\" />\n"
    "\t\t<MonitorTypeAbility MonitorID=\"2\" MonitorName=\"VGA\" />\n"
    "\t</MonitorTypeAbility>\n";

// Text of an NVRDeviceAbility with each kind of nested child present: monitor abilities with their
// resolutions, layouts, decoding, file systems with disk attributes, network cards, web and
// playback layouts and monitor types. Each nesting level adds one tab, and empty lists such as
// SubWinDecodingAbilityList and the web LayoutModelList are self-closing. PlaybackSpeed is a
// single attribute whose text holds a comma-separated list. Namespace-scope strings in one file
// are initialised in order of definition, so kDeviceMonitorTypes must stay defined above this one
// for the concatenation to see its text.
const std::string kDeviceNvrAbility =
    "<NVRDeviceAbility MaxChannelNumber=\"32\" DiskNumber=\"8\" MaxDispatchNumber=\"4\" MaxDecodeAbility=\"16\" "
    "MaxBitRate=\"320\" MaxPlaybackChannelNumber=\"16\" AlarmInDeviceNumber=\"16\" AlarmOutputDeviceNumber=\"4\" "
    "InterPhoneFlag=\"true\" PlaybackSpeed=\"1/4,1/2,1,2,4\" RS232Number=\"1\" RS485Number=\"2\">\n"
    "\t<MonitorAbilityList>\n"
    "\t\t<MonitorAbility MonitorId=\"1\">\n"
    "\t\t\t<MonitorResolutionList>\n"
    "\t\t\t\t<MonitorResolution ResolutionId=\"3\" ResolutionName=\"1080P\" InputType=\"1\" Width=\"1920\" "
    "Height=\"1080\" />\n"
    "\t\t\t</MonitorResolutionList>\n"
    "\t\t</MonitorAbility>\n"
    "\t</MonitorAbilityList>\n"
    "\t<LayoutAbility>\n\t\t<LayoutModelList>\n\t\t\t<LayoutModel ModelId=\"1\" PicNumber=\"4\" />\n"
    "\t\t</LayoutModelList>\n\t</LayoutAbility>\n"
    "\t<DecodingAbility>\n\t\t<LayoutDecodingAbilityList>\n"
    "\t\t\t<LayoutDecodingAbility LayoutModeID=\"4\">\n\t\t\t\t<SubWinDecodingAbilityList />\n"
    "\t\t\t</LayoutDecodingAbility>\n\t\t</LayoutDecodingAbilityList>\n\t</DecodingAbility>\n"
    "\t<FileSystemAbilityList>\n"
    "\t\t<FileSystemAbility DiskType=\"1\">\n"
    "\t\t\t<FileSystemList>\n\t\t\t\t<FileSystem FileSystemType=\"2\" FileSystemName=\"ext4\" />\n"
    "\t\t\t</FileSystemList>\n"
    "\t\t\t<DiskAttributeList>\n\t\t\t\t<DiskAttributeEx DiskAttribute=\"1\" AttributeName=\"rw\" />\n"
    "\t\t\t</DiskAttributeList>\n"
    "\t\t</FileSystemAbility>\n"
    "\t</FileSystemAbilityList>\n"
    "\t<NetworkAbility NetworkCardNum=\"1\">\n\t\t<NetworkCardAbilityList>\n"
    "\t\t\t<NetworkCardAbility NetWorkCardId=\"1\" NetWorkCardType=\"2\" NetWorkCardName=\"eth0\" "
    "Description=\"wired\" SupportAlarm=\"false\" SupportIPConfigFlag=\"true\" SupportDHCPServerFlag=\"false\" "
    "SupportDHCPClientFlag=\"true\" SupportDNSConfigFlag=\"true\" SupportPOEConfigFlag=\"false\" />\n"
    "\t\t</NetworkCardAbilityList>\n\t</NetworkAbility>\n"
    "\t<WebAbility MaxPlaybackChannelNum=\"4\" MaxLoginNum=\"10\">\n"
    "\t\t<LayoutAbility>\n\t\t\t<LayoutModelList />\n\t\t</LayoutAbility>\n\t</WebAbility>\n"
    "\t<PlaybackLayoutAbility>\n\t\t<LayoutModelList>\n\t\t\t<LayoutModel ModelId=\"2\" PicNumber=\"9\" />\n"
    "\t\t</LayoutModelList>\n\t</PlaybackLayoutAbility>\n" +
    kDeviceMonitorTypes + "</NVRDeviceAbility>\n";

// HardwareInfo text with every section present: GPIO signal lists, serial ports under RS232List
// and RS485List, PTZ, virtual UART, virtual alarm, virtual and fisheye PTZ, motor origin checks,
// PTZ control devices, audio intercom and audio in/out abilities, a disk ability with RAID levels,
// and a network ability. The same GPIOSignalConfigItem tag appears under several differently named
// lists, and the same COMConfigItem tag under both serial lists, so the list name and not the item
// tag tells them apart. Several lists are empty and written self-closing, so the sample holds both
// the empty and the filled form of list children.
const std::string kDeviceHardwareInfo =
    "<HardwareInfo>\n"
    "\t<GPIOAlarmInList>\n"
    "\t\t<GPIOSignalConfigItem Id=\"1\" Group=\"0\" BitPosition=\"3\" ValidLevel=\"1\" AlarmLevel=\"1\" "
    "CurrentLevel=\"0\" SignalSig=\"in1\" />\n"
    "\t\t<GPIOSignalConfigItem Id=\"2\" Group=\"0\" BitPosition=\"4\" ValidLevel=\"1\" AlarmLevel=\"1\" "
    "CurrentLevel=\"0\" SignalSig=\"in2\" />\n"
    "\t</GPIOAlarmInList>\n"
    "\t<GPIOAlarmOutList>\n"
    "\t\t<GPIOSignalConfigItem Id=\"1\" Group=\"1\" BitPosition=\"0\" ValidLevel=\"0\" AlarmLevel=\"1\" "
    "CurrentLevel=\"1\" SignalSig=\"out1\" />\n"
    "\t</GPIOAlarmOutList>\n"
    "\t<GPIOLEDList />\n"
    "\t<PIRAlarmList />\n"
    "\t<GPIOABFList />\n"
    "\t<RS232List>\n"
    "\t\t<COMConfigItem Id=\"1\" Path=\"/dev/ttyS0\" InternalFlag=\"true\" VirtualFlag=\"false\" "
    "HalfDuplexFlag=\"false\" Group=\"0\" BitPosition=\"0\" SendLevel=\"0\" />\n"
    "\t</RS232List>\n"
    "\t<RS485List>\n"
    "\t\t<COMConfigItem Id=\"2\" Path=\"/dev/ttyS1\" InternalFlag=\"false\" VirtualFlag=\"true\" "
    "HalfDuplexFlag=\"true\" Group=\"2\" BitPosition=\"5\" SendLevel=\"1\" />\n"
    "\t</RS485List>\n"
    "\t<PTZParam InternalFlag=\"true\" ThreeDimensionalPositioningFlag=\"true\" OSDSupportFlag=\"false\" "
    "CtrlType=\"1\">\n"
    "\t\t<PTZParamList>\n"
    "\t\t\t<PTZParam PTZEnableFlag=\"true\" ChannelId=\"1\" PTZDeviceId=\"1\" PTZProtocol=\"2\" ComId=\"2\" "
    "BaudRate=\"9600\" DataBits=\"8\" StopBits=\"1\" Parity=\"0\" />\n"
    "\t\t</PTZParamList>\n"
    "\t</PTZParam>\n"
    "\t<VirtualUARTList>\n"
    "\t\t<VirtualUARTItem ID=\"1\" RS485Id=\"2\" BaudRate=\"9600\" DataBits=\"8\" StopBits=\"1\" Parity=\"0\" "
    "TimeOut=\"100\" />\n"
    "\t</VirtualUARTList>\n"
    "\t<VirtualAlarmIn VirtualUARTId=\"1\">\n\t\t<GPIOSignalConfigItemList />\n\t</VirtualAlarmIn>\n"
    "\t<VirtualAlarmOut VirtualUARTId=\"2\">\n\t\t<GPIOSignalConfigItemList />\n\t</VirtualAlarmOut>\n"
    "\t<VirtualPTZ InternalFlag=\"false\" ThreeDimensionalPositioningFlag=\"false\" OSDSupportFlag=\"true\" "
    "VirtualPTZType=\"2\">\n"
    "\t\t<VirtualPTZParamList>\n"
    "\t\t\t<VirtualPTZParamItem PTZEnableFlag=\"true\" CameraId=\"3\" PTZDeviceId=\"1\" PTZProtocol=\"1\" "
    "VirtualUARTId=\"1\" />\n"
    "\t\t</VirtualPTZParamList>\n"
    "\t</VirtualPTZ>\n"
    "\t<FisheyePTZ InternalFlag=\"true\" ThreeDimensionalPositioningFlag=\"false\" OSDSupportFlag=\"false\">\n"
    "\t\t<FisheyePTZParamList>\n"
    "\t\t\t<FisheyePTZParamItem PTZEnableFlag=\"true\" CameraId=\"1\" PTZDeviceId=\"4\" />\n"
    "\t\t</FisheyePTZParamList>\n"
    "\t</FisheyePTZ>\n"
    "\t<GPIOHMotorOriginCheckList>\n"
    "\t\t<GPIOSignalConfigItem Id=\"7\" Group=\"3\" BitPosition=\"1\" ValidLevel=\"0\" AlarmLevel=\"0\" "
    "CurrentLevel=\"0\" SignalSig=\"h\" />\n"
    "\t</GPIOHMotorOriginCheckList>\n"
    "\t<GPIOVMotorOriginCheckList />\n"
    "\t<PTZControlDeviceList>\n"
    "\t\t<PTZControlDeviceItem ID=\"1\" DevicePath=\"/dev/ttyS3\" DeviceAddr=\"5\" Speedkbps=\"9600\" "
    "MaxSpeed=\"64\" HmotoRangeAngle=\"360\" VmotoRangeAngle=\"90\" InternalFlag=\"true\" />\n"
    "\t</PTZControlDeviceList>\n"
    "\t<PTZControlDeviceParam InternalFlag=\"false\" ThreeDimensionalPositioningFlag=\"true\" "
    "OSDSupportFlag=\"true\">\n"
    "\t\t<PTZControlDeviceParamList>\n"
    "\t\t\t<PTZControlDeviceParamItem PTZEnableFlag=\"true\" CameraId=\"2\" PTZDeviceId=\"3\" PTZProtocol=\"1\" "
    "PTZControlId=\"1\" />\n"
    "\t\t</PTZControlDeviceParamList>\n"
    "\t</PTZControlDeviceParam>\n"
    "\t<AudioInterphoneConfigure SupportFlag=\"true\" ChannelId=\"1\" DoubleAudioFlag=\"true\" />\n"
    "\t<AudioInTypeAbility SupportFlag=\"true\">\n"
    "\t\t<AudioInTypeList>\n"
    "\t\t\t<AudioInType AudioInTypeId=\"1\" AudioInTypeName=\"MIC\" AudioInVolMax=\"100\" AudioInVolMin=\"0\" />\n"
    "\t\t</AudioInTypeList>\n"
    "\t</AudioInTypeAbility>\n"
    "\t<AudioOutTypeAbility SupportFlag=\"true\">\n"
    "\t\t<AudioOutTypeList>\n"
    "\t\t\t<AudioOutType AudioOutTypeId=\"2\" AudioOutTypeName=\"LINE\" AudioOutVolMax=\"80\" "
    "AudioOutVolMin=\"10\" />\n"
    "\t\t</AudioOutTypeList>\n"
    "\t</AudioOutTypeAbility>\n"
    "\t<DiskAbility>\n"
    "\t\t<FileSystemList>\n\t\t\t<FileSystem FileSystemType=\"1\" FileSystemName=\"FAT32\" />\n"
    "\t\t</FileSystemList>\n"
    "\t\t<DiskAttributeExList />\n"
    "\t\t<DiskSummaryInfoList />\n"
    "\t\t<RaidAbility SupportRaid=\"true\" SupportGlobalDisk=\"true\" MaxRaidNumber=\"2\" "
    "SupportDiskSleep=\"false\" AutoRebuild=\"true\">\n"
    "\t\t\t<RaidLevelList>\n\t\t\t\t<RaidLevel RaidLevel=\"1\" />\n\t\t\t\t<RaidLevel RaidLevel=\"5\" />\n"
    "\t\t\t</RaidLevelList>\n"
    "\t\t</RaidAbility>\n"
    "\t</DiskAbility>\n"
    "\t<NetworkAbility NetworkCardNum=\"2\">\n\t\t<NetworkCardAbilityList />\n\t</NetworkAbility>\n"
    "</HardwareInfo>\n";

// Returns the one sample list both tests share; the function-local static is built on the first
// call, which runs during a test and so after the namespace-scope sample strings above have been
// initialised.
const std::vector<RegistrySample>& deviceSamples()
{
    // Each entry is a number, the tag name and the exact text for that record, sorted by number;
    // 105 is the value DeviceInfo's getDomainType returns in the identity test. Most values differ
    // from the defaults, so a field lost on the way changes the text. Boundary values include Port
    // 70000 in ResponseInfo, RouterMappingControlPort 65535, KVInterger -42, AlarmOutStatus 255
    // and an empty MACAddress2, and CpuPercent is spelt with six decimals, as in 37.500000.
    static const std::vector<RegistrySample> all = {
        {63, "CameraInfo", "<CameraInfo DeviceId=\"dev-1\" CameraId=\"2\" />\n"},
        {83, "ConfigChangeFlag",
         "<ConfigChangeFlag AlarmInputChangeFlag=\"1\" CameraMaskChangeFlag=\"0\" MotionDetectChangeFlag=\"1\" />\n"},
        {84, "CpuStatistic", "<CpuStatistic CpuPercent=\"37.500000\" CpuStatus=\"2\" />\n"},
        {101, "DeviceConfigureInfo", "<DeviceConfigureInfo PrimaryCommandID=\"32504\" SubCommandID=\"3\" />\n"},
        {105, "DeviceInfo",
         "<DeviceInfo UserID=\"admin\" Password=\"pw\" DeviceID=\"dev-9\" DeviceName=\"gate\" DeviceType=\"5\">\n"
         "\t<DeviceAddr IP=\"192.168.1.64\" PORT=\"30001\" IPProtoVer=\"1\" />\n</DeviceInfo>\n"},
        {107, "DeviceMcuInfo",
         "<DeviceMcuInfo>\n\t<McuInfoList>\n\t\t<McuInfo ArmName=\"ptz\" ArmAppVer=\"1.2.3\" />\n"
         "\t\t<McuInfo ArmName=\"io\" ArmAppVer=\"2.0\" />\n\t</McuInfoList>\n</DeviceMcuInfo>\n"},
        {112, "DeviceProductInfo", "<DeviceProductInfo DeviceIp=\"10.0.0.7\" DeviceBarCode=\"BC-0001\" />\n"},
        {120, "DeviceType", "<DeviceType DeviceTypeId=\"5\" DeviceTypeName=\"NVR\" />\n"},
        {122, "DeviceWorkState",
         "<DeviceWorkState>\n"
         "\t<CpuStatistic CpuPercent=\"12.250000\" CpuStatus=\"1\" />\n"
         "\t<MemStatistic MemTotalSize=\"524288\" MemFreeSize=\"131072\" />\n"
         "\t<DiskStatisticList>\n"
         "\t\t<DiskStatistic DiskId=\"1\" DiskTotalSize=\"953869\" DiskFreeSize=\"1024\" DiskStatus=\"2\" />\n"
         "\t</DiskStatisticList>\n"
         "\t<VideoChannelStatisticList>\n"
         "\t\t<VideoChannelStatistic CameraId=\"1\" RecordStatus=\"1\" CaptureStatus=\"1\" SignalStatus=\"0\" "
         "HardwareStatus=\"0\" BitRate=\"2048\" />\n"
         "\t</VideoChannelStatisticList>\n"
         "\t<AlarmInStatisticList>\n"
         "\t\t<AlarmInStatistic AlarmInId=\"3\" AlarmInStatus=\"1\" LastAlarmTime=\"1400000000\" />\n"
         "\t</AlarmInStatisticList>\n"
         "\t<AlarmOutStatisticList>\n"
         "\t\t<AlarmOutStatistic AlarmOutId=\"1\" AlarmOutStatus=\"255\" LastAlarmTime=\"0\" />\n"
         "\t</AlarmOutStatisticList>\n"
         "</DeviceWorkState>\n"},
        {157, "LanguageAbility",
         "<LanguageAbility>\n\t<LanguageTypeList>\n\t\t<LanguageType LanguageID=\"1\" LanguageName=\"English\" />\n"
         "\t\t<LanguageType LanguageID=\"2\" LanguageName=\"Deutsch\" />\n\t</LanguageTypeList>\n</LanguageAbility>\n"},
        {158, "LanguageType", "<LanguageType LanguageID=\"3\" LanguageName=\"Polski\" />\n"},
        {179, "McuInfo", "<McuInfo ArmName=\"io\" ArmAppVer=\"2.0\" />\n"},
        {181, "MemStatistic", "<MemStatistic MemTotalSize=\"1024\" MemFreeSize=\"512\" />\n"},
        {208, "NVRDeviceAbility", kDeviceNvrAbility},
        {291, "ResponseInfo", "<ResponseInfo SequenceId=\"7\" Port=\"70000\" IP=\"10.0.0.1\" />\n"},
        {332, "KVString", "<KVString String=\"hello\" />\n"},
        {336, "SpecialCustom",
         "<SpecialCustom DispalyInfoShowFlag=\"true\" StreamNameShowFlag=\"false\" EncodeTypeShowFlag=\"true\" "
         "ResolutionNameShowFlag=\"true\" FrameRateShowFlag=\"false\" BitRateShowFlag=\"true\" />\n"},
        {365, "UserDefineParam",
         "<UserDefineParam ParamType=\"osd\">\n\t<ParamItemList>\n"
         "\t\t<UserDefineParamItem ParamItemType=\"font\" ParamItemValue=\"16\" />\n"
         "\t\t<UserDefineParamItem ParamItemType=\"color\" ParamItemValue=\"red\" />\n"
         "\t</ParamItemList>\n</UserDefineParam>\n"},
        {366, "UserDefineParamItem", "<UserDefineParamItem ParamItemType=\"font\" ParamItemValue=\"16\" />\n"},
        {372, "VideoDeviceAccessParam",
         "<VideoDeviceAccessParam DeviceID=\"cam-2\" DeviceName=\"door\" DeviceType=\"1\" DeviceIP=\"10.0.0.2\" "
         "DevicePort=\"30001\" IPProtoVer=\"1\" UserID=\"admin\" Password=\"pw\" RouterMappingEnableFlag=\"true\" "
         "RouterAddr=\"203.0.113.5\" RouterMappingControlPort=\"65535\" RouterMappingTCPAVPort=\"8000\" "
         "RouterMappingRTSPPort=\"554\" RouterMappingRTPPort=\"5000\" RouterMappingRTCPPort=\"5001\" />\n"},
        {817, "DeviceName", "<DeviceName Name=\"front door\" />\n"},
        {1072, "LanguageId", "<LanguageId Id=\"2\" />\n"},
        {1112, "QueryResult", "<QueryResult BeginIndex=\"1\" EndIndex=\"20\" TotalSize=\"57\" />\n"},
        {1800, "HardwareInfo", kDeviceHardwareInfo},
        {5005, "ChannelAccessParam",
         "<ChannelAccessParam ChannelId=\"3\" LocalChannelName=\"lobby\" HostIp=\"10.0.0.3\" Port=\"30001\" "
         "RemoteChannelId=\"1\" Protocol=\"2\" UserId=\"admin\" Passwd=\"pw\" DeviceId=\"dev-3\" DeviceType=\"1\" "
         "MACAddress=\"00:11:22:33:44:55\" />\n"},
        {5018, "SearchDeviceInfoEx",
         "<SearchDeviceInfoEx MACAddress=\"00:11:22:33:44:66\" DeviceId=\"dev-4\" DeviceName=\"yard\" "
         "DeviceIP=\"10.0.0.4\" DevicePort=\"30001\" CameraNum=\"4\" ProtocolType=\"1\" DeviceType=\"2\" "
         "RouteNetWorkCardName=\"eth0\" />\n"},
        {5034, "KVBool", "<KVBool Bool=\"true\" />\n"},
        {5035, "KVInterger", "<KVInterger Value=\"-42\" />\n"},
        {5049, "ChannelName", "<ChannelName ChannelName=\"entrance\" />\n"},
        {5052, "HardwareCapability",
         "<HardwareCapability ChannelNum=\"4\" AudioInNum=\"1\" SoundChannelType=\"2\" AudioOutNum=\"1\" "
         "AlarmInNum=\"2\" AlarmOutNum=\"1\" RS485Num=\"1\" RS232Num=\"1\" WireNetworkNum=\"2\" USBNum=\"1\" "
         "SDNum=\"1\" HardDiskNum=\"0\" WiFiEnable=\"true\" POEEnable=\"false\" IREnable=\"true\" PIREnable=\"false\" "
         "BNCEnable=\"true\" InternalPTZEnable=\"false\" />\n"},
        {5053, "SoftwareCapability",
         "<SoftwareCapability LoginUserMaxNum=\"32\" PreviewMaxNum=\"16\" PlaybackMaxNum=\"4\">\n"
         "\t<SupportFunctionList>\n\t\t<SupportFunction SupportFunction=\"3\" />\n"
         "\t\t<SupportFunction SupportFunction=\"7\" />\n\t</SupportFunctionList>\n</SoftwareCapability>\n"},
        {5073, "QueryHandle", "<QueryHandle Id=\"11\" />\n"},
        {5074, "StartIndex", "<StartIndex Id=\"9\" />\n"},
        {5075, "EndIndex", "<EndIndex Id=\"99\" />\n"},
        {5083, "BeginIndex", "<BeginIndex Id=\"5\" />\n"},
        {5089, "MachineInfo",
         "<MachineInfo DeviceType=\"2\" ManufacturerId=\"m1\" ManufacturerName=\"maker\" ProductModel=\"IPC-1\" "
         "ProductDescription=\"dome camera\" HardwareModel=\"hw-2\" HardwareCode=\"c3\" HardwareDescription=\"rev b\" "
         "ProgramDir=\"/opt/app\" LogDir=\"/var/log\" MACAddress1=\"00:11:22:33:44:55\" MACAddress2=\"\" "
         "BarCode=\"BC-0001\" SN=\"S123\" ProductionTime=\"2014-01-02\" />\n"},
        {5090, "QueryInfoType", "<QueryInfoType Type=\"2\" />\n"},
        {5095, "GroupId", "<GroupId Id=\"4\" />\n"},
    };
    // The reference stays valid for the whole program because the vector is a function-local
    // static.
    return all;
}

// Designated initialisers name each field; the 38 samples above plus the single nestedOnly number
// 5002, which has no sample, add up to the 39 entries.
const RegistryArea kDeviceArea{
    .area = DomainArea::Device,
    .registerDomains = registerDeviceDomains,
    .entries = 39,
    .nestedOnly = {5002},
};

} // namespace

TEST(DeviceRegistry, RegistrationMatchesTheTypeTable)
{
    // Checks the area's registration against kDeviceArea and the sample list; both tests pass the
    // same pair, so a sample added to the list is seen by both.
    expectAreaRegistration(kDeviceArea, deviceSamples());
}

TEST(DeviceRegistry, EveryRecordRoundTrips)
{
    // Round-trips each sample of the list through the registry, using the same area description as
    // the registration test.
    expectAreaRoundTrips(kDeviceArea, deviceSamples());
}
