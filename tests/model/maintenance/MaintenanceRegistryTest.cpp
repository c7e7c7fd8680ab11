// The area's registration and a round trip of every record of the area
// through the registry (RegistryAreaTestSupport.h), from samples written out
// by hand.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MaintenanceDomains.h"
#include "RegistryAreaTestSupport.h"

using namespace rt;

namespace {

// Ten attributes of a TimeStruct.
std::string timeAttributes(const char* year, const char* hour)
{
    // Checks that the maintenance area registers the expected records and that each sample
    // survives the registry round trip. Each sample pairs a type id and a record name with exact
    // expected text, including tab indentation and trailing newlines. kMaintenanceArea supplies
    // the registering function, the entry count and the ids that must stay unregistered, and both
    // tests share the one sample list. In timeAttributes, only the year and hour vary; the other
    // eight attributes are fixed non-zero values, so a field dropped or defaulted in a round trip
    // changes the text.
    return std::string("TimeZone=\"-480\" DaylightSavingTime=\"1\" Year=\"") + year +
           "\" Month=\"3\" Day=\"1\" DayOfWeek=\"6\" Hour=\"" + hour +
           "\" Minute=\"59\" Second=\"58\" Milliseconds=\"120\"";
}

// The same port text is reused by RS485Device, ExternInterface, CashRegistersParam and
// ScanRegistersParam. It has no leading tabs but ends with a newline, so each parent adds the
// indentation for its depth ("\t" or "\t\t"), and its closing tag follows directly.
const std::string kRS485 =
    "<RS485Device ComId=\"2\" ComName=\"COM2\" BaudRate=\"9600\" DataBits=\"8\" StopBits=\"1\" Parity=\"2\" "
    "FlowControl=\"1\" />\n";

const std::vector<RegistrySample>& maintenanceSamples()
{
    // Built once on first call as a function-local static, so both tests share one vector. It
    // holds 37 samples in ascending id order. They include negative numbers (TimeZone -480,
    // MinorType -1, Parity -1, LowestTemperature -20, TimeZoneID -5), empty attribute values,
    // 65535 as a TimeStruct year and as a port, and text such as "1.5" or "02:00:00". All of these
    // must read and write back unchanged.
    static const std::vector<RegistrySample> all = {
        {66, "CashRegistersParam",
         "<CashRegistersParam EnableFlag=\"true\" OSDTopX=\"10\" OSDTopY=\"20\" OSDLanguage=\"1\" Model=\"2\">\n"
         "\t<OSDCameraList>\n\t\t<OSDCamera OSDCamera=\"1\" />\n\t\t<OSDCamera OSDCamera=\"3\" />\n"
         "\t</OSDCameraList>\n"
         "\t<ExternInterface InterfaceType=\"1\">\n\t\t" + kRS485 + "\t</ExternInterface>\n"
         "</CashRegistersParam>\n"},
        {102, "DeviceDateTime",
         "<DeviceDateTime DeviceId=\"dev-1\" TimeZone=\"-8\" DataFormat=\"1\" TimeFormat=\"2\" DTSOpenFlag=\"1\" "
         "BeginXun=\"1\" BeginMonth=\"3\" BeginWeekly=\"2\" BeginWeekDays=\"0\" BeginTime=\"02:00:00\" "
         "EndXun=\"4\" EndMonth=\"10\" EndWeekly=\"5\" EndWeekDays=\"6\" EndTime=\"03:00:00\" />\n"},
        {114, "DeviceResetCommandInfo",
         "<DeviceResetCommandInfo>\n\t<HoldTypeList>\n\t\t<HoldType HoldType=\"2\" />\n"
         "\t\t<HoldType HoldType=\"5\" />\n\t</HoldTypeList>\n</DeviceResetCommandInfo>\n"},
        {131, "ExternInterface", "<ExternInterface InterfaceType=\"2\">\n\t" + kRS485 + "</ExternInterface>\n"},
        {168, "LogInfo",
         "<LogInfo DeviceId=\"d\" DeviceIp=\"192.168.1.64\" CameraId=\"1\" UserName=\"admin\" MajorType=\"2\" "
         "MinorType=\"3\" LogData=\"login\" OldParamInfo=\"a\" NewParamInfo=\"b\">\n"
         "\t<LogTime " + timeAttributes("2014", "23") + " />\n</LogInfo>\n"},
        {171, "LogRequestParam",
         "<LogRequestParam DeviceId=\"d\" DeviceIp=\"10.0.0.2\" CameraId=\"4\" UserName=\"u\" SelectMode=\"1\" "
         "MajorType=\"2\" MinorType=\"-1\">\n"
         "\t<StartTime " + timeAttributes("2014", "0") + " />\n"
         "\t<EndTime " + timeAttributes("2015", "12") + " />\n</LogRequestParam>\n"},
        {180, "MCUSelfCheckParam",
         "<MCUSelfCheckParam>\n\t<PTCheckParam MaxRetryTimes=\"3\" />\n"
         "\t<TemperatureCheckParam LowestTemperature=\"-20\" PTMoveSpeedValue=\"5\" PTMoveTime=\"30\" "
         "PTMoveTryTimes=\"2\" />\n"
         "\t<UARTParam DeviceName=\"/dev/ttyS1\" BaudRate=\"115200\" DataBits=\"8\" StopBits=\"1\" Parity=\"0\" />\n"
         "</MCUSelfCheckParam>\n"},
        {268, "RebootTime", "<RebootTime Month=\"1\" Day=\"15\" Weekday=\"3\" Second=\"7200\" />\n"},
        {296, "RS232DeviceInfo", "<RS232DeviceInfo Name=\"console\" ComId=\"1\" />\n"},
        {297, "RS232Param",
         "<RS232Param ComId=\"1\" Function=\"2\" BaudRate=\"115200\" DataBits=\"8\" StopBits=\"1\" Parity=\"-1\" />\n"},
        {298, "RS485Device", kRS485},
        {299, "RS485DeviceInfo", "<RS485DeviceInfo Name=\"ptz\" ComId=\"2\" />\n"},
        {300, "RS485Info", "<RS485Info DataLen=\"64\" Type=\"1\" />\n"},
        {303, "ScanRegistersParam",
         "<ScanRegistersParam EnableFlag=\"false\" OSDTopX=\"1\" OSDTopY=\"2\" DisplayNum=\"3\">\n"
         "\t<OSDCameraList>\n\t\t<OSDCamera OSDCamera=\"4\" />\n\t</OSDCameraList>\n"
         "\t<ExternInterface InterfaceType=\"0\">\n\t\t" + kRS485 + "\t</ExternInterface>\n"
         "</ScanRegistersParam>\n"},
        {308, "ScheduleWeek",
         "<ScheduleWeek WeekDay=\"3\">\n\t<ScheduleTimeList>\n"
         "\t\t<ScheduleTime WeekDay=\"3\" StartTime=\"0\" EndTime=\"3600\" />\n"
         "\t</ScheduleTimeList>\n</ScheduleWeek>\n"},
        {309, "ScheduleTimeParam",
         "<ScheduleTimeParam>\n\t<ScheduleTimeList>\n"
         "\t\t<ScheduleTime WeekDay=\"1\" StartTime=\"100\" EndTime=\"200\" />\n"
         "\t\t<ScheduleTime WeekDay=\"7\" StartTime=\"0\" EndTime=\"86399\" />\n"
         "\t</ScheduleTimeList>\n</ScheduleTimeParam>\n"},
        {310, "ScheduleTimeSegment", "<ScheduleTimeSegment BeginTime=\"60\" EndTime=\"120\" />\n"},
        {351, "TimeRebootParam",
         "<TimeRebootParam TimeRebootEnableFlag=\"true\">\n\t<RebootTimeList>\n"
         "\t\t<RebootTime Month=\"0\" Day=\"0\" Weekday=\"1\" Second=\"3600\" />\n"
         "\t</RebootTimeList>\n</TimeRebootParam>\n"},
        {352, "TimeStruct", "<TimeStruct " + timeAttributes("65535", "7") + " />\n"},
        {353, "TimeZoneAbility",
         "<TimeZoneAbility>\n\t<TimeZoneTypeList>\n"
         "\t\t<TimeZoneType TimeZoneID=\"8\" TimeZoneName=\"Beijing\" STDTimeZoneAbbreviation=\"CST\" "
         "DSTTimeZoneAbbreviation=\"\" />\n"
         "\t</TimeZoneTypeList>\n</TimeZoneAbility>\n"},
        {354, "TimeZoneParam",
         "<TimeZoneParam TimeZone=\"8\" DSTOpenFlag=\"true\" DSTOffset=\"60\" BeginMonth=\"3\" BeginWeekly=\"2\" "
         "BeginWeekDays=\"0\" BeginTime=\"7200\" EndMonth=\"11\" EndWeekly=\"1\" EndWeekDays=\"0\" "
         "EndTime=\"7200\" />\n"},
        {355, "TimeZoneType",
         "<TimeZoneType TimeZoneID=\"-5\" TimeZoneName=\"New York\" STDTimeZoneAbbreviation=\"EST\" "
         "DSTTimeZoneAbbreviation=\"EDT\" />\n"},
        {360, "UARTParam",
         "<UARTParam DeviceName=\"/dev/ttyS0\" BaudRate=\"9600\" DataBits=\"7\" StopBits=\"2\" Parity=\"1\" />\n"},
        {361, "UpdateParam",
         "<UpdateParam UpdateEnableFlag=\"true\" UpdateServerIP=\"10.1.2.3\" UpdateServerPort=\"65535\" "
         "UpdatePeriod=\"24\" IPProtoVer=\"1\" />\n"},
        {414, "ScheduleTime", "<ScheduleTime WeekDay=\"2\" StartTime=\"3\" EndTime=\"4\" />\n"},
        {818, "DeviceTime",
         "<DeviceTime Year=\"2024\" Month=\"2\" Day=\"29\" Hour=\"23\" Minute=\"59\" Second=\"59\" />\n"},
        {1113, "LogQueryInfo",
         "<LogQueryInfo ChannelId=\"5\" UserName=\"admin\" SelectMode=\"1\" MajorType=\"2\" MinorType=\"3\">\n"
         "\t<QueryInfo RecordMode=\"1\" DeviceId=\"1\" ChannelId=\"2\" SelectMode=\"1\" MajorType=\"4\" "
         "MinorType=\"5\" Precision=\"6\" RecordSegmentInterval=\"7\">\n"
         "\t\t<BeginTime " + timeAttributes("2014", "0") + " />\n"
         "\t\t<EndTime " + timeAttributes("2014", "23") + " />\n"
         "\t</QueryInfo>\n</LogQueryInfo>\n"},
        {1114, "LogQueryResult",
         "<LogQueryResult>\n\t<LogInfoList>\n"
         "\t\t<LogInfo DeviceId=\"\" DeviceIp=\"\" CameraId=\"9\" UserName=\"\" MajorType=\"0\" MinorType=\"0\" "
         "LogData=\"\" OldParamInfo=\"\" NewParamInfo=\"\">\n"
         "\t\t\t<LogTime " + timeAttributes("2000", "1") + " />\n"
         "\t\t</LogInfo>\n\t</LogInfoList>\n</LogQueryResult>\n"},
        {1131, "TimeOut", "<TimeOut Value=\"5000\" />\n"},
        {1916, "ExternUARTAbility",
         "<ExternUARTAbility>\n"
         "\t<ExternComInfoList>\n\t\t<ExternComInfo ExternComType=\"RS485\">\n\t\t\t<ExternComIDList>\n"
         "\t\t\t\t<ExternComID ExternComID=\"1\" />\n\t\t\t</ExternComIDList>\n\t\t</ExternComInfo>\n"
         "\t</ExternComInfoList>\n"
         "\t<BaudRateList>\n\t\t<BaudRate BaudRate=\"9600\" />\n\t</BaudRateList>\n"
         "\t<DataBitsList>\n\t\t<DataBits DataBits=\"8\" />\n\t</DataBitsList>\n"
         "\t<StopBitsList>\n\t\t<StopBits StopBits=\"1.5\" />\n\t</StopBitsList>\n"
         "\t<ParityList>\n\t\t<Parity Parity=\"Odd\" />\n\t</ParityList>\n"
         "</ExternUARTAbility>\n"},
        {5027, "NVRTimeRebootParam",
         "<NVRTimeRebootParam EnableTimeReboot=\"true\">\n\t<WeekList>\n"
         "\t\t<RebootWeekTime Week=\"2\">\n\t\t\t<TimeList>\n\t\t\t\t<Time Time=\"3600\" />\n"
         "\t\t\t\t<Time Time=\"7200\" />\n\t\t\t</TimeList>\n\t\t</RebootWeekTime>\n"
         "\t</WeekList>\n</NVRTimeRebootParam>\n"},
        {5051, "DeviceTimeSyncParam", "<DeviceTimeSyncParam EnableFlag=\"true\" />\n"},
        {5150, "UpdateSoftwareDeviceInfo",
         "<UpdateSoftwareDeviceInfo UpdateSoftwareDeviceName=\"usb0\" UpdateSoftwareDeviceType=\"1\" "
         "UpdateSoftwareDeviceDiskID=\"2\" UpdateSoftwareTotalSpace=\"4096\" UpdateSoftwareUsedSpace=\"100\">\n"
         "\t<PartionalDeviceList>\n"
         "\t\t<PartionalDevice PartionalDeviceName=\"sda1\" RootPath=\"/mnt/sda1\" BackupDeviceFormat=\"1\" "
         "TotalSpace=\"2048\" UsedSpace=\"50\" DiskStatus=\"0\" />\n"
         "\t</PartionalDeviceList>\n</UpdateSoftwareDeviceInfo>\n"},
        {5151, "FileAttribute", "<FileAttribute FileName=\"fw.bin\" FileType=\"1\" FileSize=\"1048576\" />\n"},
        {5152, "UpdateSoftware", "<UpdateSoftware FilePath=\"/tmp/fw.bin\" Percent=\"42\" Status=\"1\" Flag=\"3\" />\n"},
        {5260, "OperateLogInfo", "<OperateLogInfo OperateType=\"3\" OperateInfo=\"reboot\" />\n"},
        {5332, "SystemRebootType", "<SystemRebootType MessageType=\"1\" RebootType=\"2\" />\n"},
    };
    // Each call returns a reference to the same static vector.
    return all;
}

// Designated initializers need C++20 and must follow RegistryArea's member order. The entries
// value 43 equals the 37 samples plus the six nestedOnly ids. Of those ids, 1801, 1802, 1803 and
// 1810 are the hardware items and 1915 is ExternComInfo, each also checked as unregistered in its
// own test.
const RegistryArea kMaintenanceArea{
    .area = DomainArea::Maintenance,
    .registerDomains = registerMaintenanceDomains,
    .entries = 43,
    .nestedOnly = {1801, 1802, 1803, 1810, 1915, 5015},
};

} // namespace

TEST(MaintenanceRegistry, RegistrationMatchesTheTypeTable)
{
    // Both tests take kMaintenanceArea and the one shared sample list, so a changed id, name or
    // count affects both.
    expectAreaRegistration(kMaintenanceArea, maintenanceSamples());
}

TEST(MaintenanceRegistry, EveryRecordRoundTrips)
{
    // Each sample's text is the expected output of the round trip. Its whitespace, attribute order
    // and element order must therefore match what the writer produces exactly.
    expectAreaRoundTrips(kMaintenanceArea, maintenanceSamples());
}
