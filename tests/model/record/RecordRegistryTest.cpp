// The area's registration and a round trip of every record of the area, and
// of the four records it borrows, through the registry
// (RegistryAreaTestSupport.h), from samples written out by hand.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RecordDomains.h"
#include "RegistryAreaTestSupport.h"

using namespace rt;

namespace {

// Ten attributes of a calendar time.
std::string time(const char* year, const char* hour)
{
    // Returns only the ten attribute assignments, with no element name, so callers wrap them in
    // their own tag such as "<BeginTime " ... " />". Only Year and Hour vary. For example,
    // time("2014", "8") and time("2014", "9") differ only in Hour="8" against Hour="9", which lets
    // one record carry distinguishable begin and end times.
    return std::string("TimeZone=\"-480\" DaylightSavingTime=\"1\" Year=\"") + year +
           "\" Month=\"3\" Day=\"1\" DayOfWeek=\"6\" Hour=\"" + hour +
           "\" Minute=\"59\" Second=\"58\" Milliseconds=\"120\"";
}

// Nested records, at the indentation `in`.
std::string queryInfo(const std::string& in)
{
    // Each line starts with `in` and each child line with `in` plus one tab, so queryInfo("")
    // gives the top-level QueryInfo sample and queryInfo("\t") nests it one level inside
    // SnapshotQueryInfo or RecordQueryInfo. The begin time uses hour 0 and the end time uses hour
    // 23.
    return in + "<QueryInfo RecordMode=\"1\" DeviceId=\"1\" ChannelId=\"2\" SelectMode=\"1\" MajorType=\"4\" "
                "MinorType=\"5\" Precision=\"6\" RecordSegmentInterval=\"7\">\n" +
           in + "\t<BeginTime " + time("2014", "0") + " />\n" + in + "\t<EndTime " + time("2014", "23") + " />\n" +
           in + "</QueryInfo>\n";
}

// Used bare for RecordDirInfo (271), and at one tab inside RecordBackupParam, RecordDirSpaceInfo
// and RecordFileEx, so those four samples share one expected child.
std::string recordDirInfo(const std::string& in)
{
    // A single self-closing line with no children, so `in` appears only once, before the tag.
    return in + "<RecordDirInfo DiskID=\"1\" DiskType=\"2\" DiskName=\"sda\" GroupId=\"1\" UsableSpace=\"900000\" "
                "FreeSpace=\"1000\" Attribute=\"1\" EnableFlag=\"true\" AlarmThreshold=\"90\" Status=\"1\" "
                "FileSystemFormat=\"8\" Path=\"/mnt/sda1\" RecordSpaceRate=\"80\" SnapshotSpaceRate=\"20\" />\n";
}

// Gives the RecordInfo sample (276) and, at one tab, the child of ManualRecordPolicy.
std::string recordInfo(const std::string& in)
{
    // The time-struct children use hours 8 and 9, matching the RecordBeginTime and RecordEndTime
    // numbers only in spirit; the numeric and calendar attributes are separate fields, and each
    // travels unchanged.
    return in + "<RecordInfo DeviceId=\"dev-1\" DeviceIp=\"10.0.0.2\" ChannelId=\"3\" RecordBeginTime=\"1393632000\" "
                "RecordEndTime=\"1393635600\" LockFile=\"true\" Alarm=\"true\">\n" +
           in + "\t<RecordBeginTimeStruct " + time("2014", "8") + " />\n" + in + "\t<RecordEndTimeStruct " +
           time("2014", "9") + " />\n" + in + "</RecordInfo>\n";
}

// Gives SnapshotParameter (323), the child of ManualSnapshotParameter and the trailing child of
// RecordPolicy. Its VideoResolution child is the borrowed record 386.
std::string snapshotParameter(const std::string& in)
{
    // The VideoResolution line is written at `in` plus a tab, one level below the
    // SnapshotParameter tag.
    return in + "<SnapshotParameter Duration=\"10\" Quality=\"80\" Interval=\"2\" ShootTimes=\"3\">\n" + in +
           "\t<VideoResolution VideoHeight=\"1080\" VideoWidth=\"1920\" ResolutionName=\"1080P\" />\n" + in +
           "</SnapshotParameter>\n";
}

// Gives RecordTimeSegment (413). RecordQueryResult calls it twice at "\t\t", so that list holds
// two identical items and the round trip must keep both.
std::string timeSegment(const std::string& in)
{
    // The children are named RecordBeginTime and RecordEndTime, which are attribute names in other
    // records; here they are elements carrying time().
    return in + "<RecordTimeSegment RecordDataLength=\"1024\" Lock=\"true\" AlarmRecord=\"true\" "
                "VideoEncoderType=\"1\">\n" +
           in + "\t<RecordBeginTime " + time("2014", "8") + " />\n" + in + "\t<RecordEndTime " + time("2014", "9") +
           " />\n" + in + "</RecordTimeSegment>\n";
}

// Gives SnapshotFile (321) and, at "\t\t", the single item of SnapshotQueryResult's
// SnapshotFileList.
std::string snapshotFile(const std::string& in)
{
    // SnapshotFileTime 4294967301 is 2^32 + 5, so it only survives the round trip if the field
    // holds more than 32 bits.
    return in + "<SnapshotFile DeviceId=\"dev-1\" DeviceIp=\"10.0.0.2\" CameraId=\"3\" SnapshotFileTime=\"4294967301\" "
                "SnapshotFileLength=\"20480\" SnapshotPolicyType=\"1\" SnapshotFileName=\"a.jpg\" LockFlag=\"true\">\n" +
           in + "\t<StructSnapshotFileTime " + time("2014", "12") + " />\n" + in + "</SnapshotFile>\n";
}

// Gives RaidAbility (5102) and, at one tab, the last child of DiskAbility.
std::string raidAbilityElement(const std::string& in)
{
    // RaidLevelList holds two items, 0 and 5, two tabs below `in`; a level of 0 must still be
    // written as an item.
    return in + "<RaidAbility SupportRaid=\"true\" SupportGlobalDisk=\"true\" MaxRaidNumber=\"4\" "
                "SupportDiskSleep=\"true\" AutoRebuild=\"true\">\n" +
           in + "\t<RaidLevelList>\n" + in + "\t\t<RaidLevel RaidLevel=\"0\" />\n" + in +
           "\t\t<RaidLevel RaidLevel=\"5\" />\n" + in + "\t</RaidLevelList>\n" + in + "</RaidAbility>\n";
}

// Carries its own trailing newline but no indentation, so DiskAbility writes "\t\t" just before it
// and its closing list tag just after it.
const char* const kDiskSummaryInfo =
    "<DiskSummaryInfo DiskID=\"1\" DiskType=\"2\" PartitionSize=\"476934\" FileSystem=\"8\" Path=\"/dev/sda1\" "
    "Port=\"SATA1\" UseType=\"1\" />\n";

// Takes no indentation argument. The item is fixed at three tabs and ScheduleTimeParam at one, so
// the helper fits only a direct child of a top-level sample, such as ScheduleRecordParam and
// ScheduleRecordPolicy.
std::string scheduleTimeParam(const char* item)
{
    // Wraps exactly one ScheduleTime item, so these samples test a one-item list, while
    // RecordPolicy writes its own two-item ScheduleTimeList.
    return std::string("\t<ScheduleTimeParam>\n\t\t<ScheduleTimeList>\n\t\t\t") + item +
           "\n\t\t</ScheduleTimeList>\n\t</ScheduleTimeParam>\n";
}

// The area's records, in type-id order.
const std::vector<RegistrySample>& recordSamples()
{
    // Built once on first call, as a function-local static. Each entry is a type id, an element
    // name and a text in the layout the encoder writes, as the RecordStateList check below shows:
    // tab indentation, one element per line, and " />" for empty elements. There are 71 entries;
    // with the two nested-only ids this gives the 73 registrations. Several values probe limits:
    // DevicePort 65535, RecordDirSpaceInfo sizes above 2^32 with ActualUseableSpace -5,
    // QueryBeginTime -2147483649 below the 32-bit minimum, Percent 150, and a duplicate
    // RecordChannelId 5 that must stay in order.
    static const std::vector<RegistrySample> all = {
        {47, "BackupTask",
         "<BackupTask TaskId=\"7\" BackupDiskId=\"2\" CreateTime=\"1393632000\" Type=\"1\" DiskType=\"3\" "
         "SubDirType=\"1\" FileSize=\"1024\" UserName=\"admin\" PassWord=\"pw\" DeviceId=\"dev-1\" "
         "DeviceIp=\"192.168.1.64\" DevicePort=\"65535\" CameraId=\"2\" CommonFile=\"true\" BackupUserName=\"op\" "
         "Finish=\"true\" BackupFileType=\"2\" BackupPath=\"/mnt/usb\" BackupPathMode=\"1\">\n"
         "\t<RecordBackupCondition DeviceId=\"dev-1\" DeviceIp=\"192.168.1.64\" CameraId=\"2\">\n"
         "\t\t<BackupTimeSegmentList>\n\t\t\t<ScheduleTimeSegment BeginTime=\"0\" EndTime=\"3600\" />\n"
         "\t\t\t<ScheduleTimeSegment BeginTime=\"7200\" EndTime=\"9000\" />\n\t\t</BackupTimeSegmentList>\n"
         "\t</RecordBackupCondition>\n</BackupTask>\n"},
        {113, "DeviceRecordStatReport",
         "<DeviceRecordStatReport DeviceId=\"dev-1\" CameraId=\"1\" AvgDataSpeed=\"512\" EnoughSpace=\"true\" "
         "CycleWrite=\"true\" RecordLeftDays=\"12\" DeviceGroupId=\"3\" RecordSaveDays=\"30\" "
         "UpdateTime=\"1393632000\">\n"
         "\t<RecordDataList>\n\t\t<RecordData RecordData=\"2014-03-01\" />\n"
         "\t\t<RecordData RecordData=\"2014-03-02\" />\n\t</RecordDataList>\n</DeviceRecordStatReport>\n"},
        {125, "DiskAttributeEx", "<DiskAttributeEx DiskAttribute=\"2\" AttributeName=\"read-write\" />\n"},
        {127, "DiskStatistic",
         "<DiskStatistic DiskId=\"1\" DiskTotalSize=\"953869\" DiskFreeSize=\"1024\" DiskStatus=\"255\" />\n"},
        {132, "FileSystem", "<FileSystem FileSystemType=\"8\" FileSystemName=\"ext4\" />\n"},
        {133, "FileSystemAbility",
         "<FileSystemAbility DiskType=\"1\">\n\t<FileSystemList>\n"
         "\t\t<FileSystem FileSystemType=\"8\" FileSystemName=\"ext4\" />\n"
         "\t\t<FileSystem FileSystemType=\"2\" FileSystemName=\"fat32\" />\n\t</FileSystemList>\n"
         "\t<DiskAttributeList>\n\t\t<DiskAttributeEx DiskAttribute=\"1\" AttributeName=\"read-only\" />\n"
         "\t</DiskAttributeList>\n</FileSystemAbility>\n"},
        {174, "ManualRecordParameter", "<ManualRecordParameter CameraId=\"1\" StreamId=\"2\" RecordDuration=\"600\" />\n"},
        {175, "ManualRecordPolicy",
         "<ManualRecordPolicy Locked=\"true\" PreTime=\"5\" DelayTime=\"10\">\n" + recordInfo("\t") +
             "</ManualRecordPolicy>\n"},
        {176, "ManualRecordStatus", "<ManualRecordStatus CameraId=\"4\" RecordStatus=\"1\" />\n"},
        {177, "ManualSnapshotParameter",
         "<ManualSnapshotParameter CameraId=\"2\">\n" + snapshotParameter("\t") + "</ManualSnapshotParameter>\n"},
        {198, "NasStorageParam",
         "<NasStorageParam NasIpAddress=\"192.168.1.10\" NasUserName=\"nas\" NasPassword=\"secret\" "
         "NasPath=\"/share/rec\" />\n"},
        {222, "PlayException", "<PlayException ConsumerId=\"7\" ErrorNO=\"-3\" />\n"},
        {269, "RecordBackupCondition",
         "<RecordBackupCondition DeviceId=\"dev-2\" DeviceIp=\"10.0.0.3\" CameraId=\"5\">\n"
         "\t<BackupTimeSegmentList>\n\t\t<ScheduleTimeSegment BeginTime=\"60\" EndTime=\"120\" />\n"
         "\t</BackupTimeSegmentList>\n</RecordBackupCondition>\n"},
        {270, "RecordBackupParam",
         "<RecordBackupParam FileSize=\"2048\" SubDirType=\"1\" CommonFile=\"true\">\n" + recordDirInfo("\t") +
             "</RecordBackupParam>\n"},
        {271, "RecordDirInfo", recordDirInfo("")},
        {272, "RecordDirSpaceInfo",
         "<RecordDirSpaceInfo TotalSpace=\"4294967301\" FreeSpace=\"2147483648\" ActualUseableSpace=\"-5\" "
         "RecordFileSize=\"1099511627776\">\n" + recordDirInfo("\t") + "</RecordDirSpaceInfo>\n"},
        {273, "RecordFile",
         "<RecordFile Id=\"1\" DeviceId=\"dev-1\" DeviceName=\"nvr\" CameraId=\"2\" CameraName=\"gate\" "
         "DeviceIp=\"10.0.0.2\" RecordFileName=\"ch02_0001.mp4\" RecordTime=\"1393632000\" RecordType=\"1\" "
         "AlarmId=\"4\" AlarmType=\"2\" FileByteLength=\"1048576\" FileTimeLength=\"600\" ImageFormatId=\"3\" />\n"},
        {274, "RecordFileEx",
         "<RecordFileEx DeviceId=\"dev-1\" DeviceIp=\"10.0.0.2\" CameraId=\"2\" RecordFileBeginTime=\"1393632000\" "
         "RecordFileName=\"ch02_0001.mp4\">\n\t<StructRecordFileBeginTime " + time("2014", "8") + " />\n" +
             recordDirInfo("\t") + "</RecordFileEx>\n"},
        {275, "RecordFileSearchParam",
         "<RecordFileSearchParam DeviceId=\"dev-1\" DeviceName=\"nvr\" CameraId=\"2\" CameraName=\"gate\" "
         "DeviceIp=\"10.0.0.2\" RecordFileName=\"ch02\" StartTime=\"1393632000\" EndTime=\"1393635600\" "
         "RecordType=\"1\" AlarmId=\"4\" AlarmType=\"2\" ImageFormatId=\"3\" />\n"},
        {276, "RecordInfo", recordInfo("")},
        {279, "RecordQualityParam",
         "<RecordQualityParam CameraId=\"1\">\n"
         "\t<VideoEncodeQuality VideoSystem=\"1\" FrameRate=\"25.000000\" ImageFormatId=\"3\" BitRateType=\"1\" "
         "BitRate=\"4096\" Quant=\"2\" IFrameInterval=\"50\" EncodeType=\"1\" Quality=\"4\" CodingFlag=\"1\" />\n"
         "\t<AudioEncodeQuality FormatTag=\"1\" Channels=\"2\" SamplesPerSec=\"8000\" AvgBytesPerSec=\"32000\" "
         "BlockAlign=\"4\" BitsPerSample=\"16\" CBSize=\"0\" EncodeType=\"3\" />\n</RecordQualityParam>\n"},
        {280, "RecordQueryCondition",
         "<RecordQueryCondition DeviceId=\"dev-1\" DeviceIp=\"10.0.0.2\" ChannelId=\"2\" RecordBeginTime=\"5\" "
         "RecordEndTime=\"6\" RecordSegmentInterval=\"60\" RecordQueryTimePrecision=\"1\" LockFlag=\"true\" "
         "AlarmFlag=\"true\">\n\t<StructRecordBeginTime " + time("2014", "0") + " />\n\t<StructRecordEndTime " +
             time("2014", "23") +
             " />\n\t<AlarmExTypeList>\n"
             "\t\t<AlarmExType MajorType=\"1\" MinorType=\"-1\" AlarmExTypeName=\"motion\" />\n"
             "\t</AlarmExTypeList>\n</RecordQueryCondition>\n"},
        {282, "RecordState", "<RecordState DeviceId=\"dev-1\" ChannelId=\"2\" State=\"1\" />\n"},
        {284, "RecordStreamCtrlInfo",
         "<RecordStreamCtrlInfo Paramer1=\"1\" Paramer2=\"-2\" ManagerId=\"3\" CtrlType=\"2\">\n"
         "\t<PlayExceptionList>\n\t\t<PlayException ConsumerId=\"7\" ErrorNO=\"1\" />\n"
         "\t\t<PlayException ConsumerId=\"9\" ErrorNO=\"3\" />\n\t</PlayExceptionList>\n</RecordStreamCtrlInfo>\n"},
        {285, "RecordStreamResponseInfo",
         "<RecordStreamResponseInfo ConsumerId=\"7\" ManagerId=\"3\">\n"
         "\t<InetAddr IP=\"192.168.1.64\" PORT=\"554\" IPProtoVer=\"1\" />\n</RecordStreamResponseInfo>\n"},
        {286, "RecordSummaryInfo",
         "<RecordSummaryInfo DeviceId=\"dev-1\" DeviceIp=\"10.0.0.2\" ChannelId=\"2\" RecordBeginTime=\"1393632000\" "
         "RecordEndTime=\"1393635600\">\n\t<RecordBeginTimeStruct " + time("2014", "8") +
             " />\n\t<RecordEndTimeStruct " + time("2014", "9") + " />\n</RecordSummaryInfo>\n"},
        {289, "RemoteSnapshotParam", "<RemoteSnapshotParam CameraID=\"3\" Quality=\"80\" PhotoFormat=\"1\" />\n"},
        {301, "SavePolicy", "<SavePolicy RecordSaveDays=\"30\" />\n"},
        {304, "ScheduleRecordParam",
         "<ScheduleRecordParam DeviceId=\"dev-1\" CameraId=\"2\" EnableRecord=\"true\" ScheduleRecordType=\"1\" "
         "EnableRecordAudio=\"true\">\n" +
             scheduleTimeParam("<ScheduleTime WeekDay=\"1\" StartTime=\"0\" EndTime=\"86399\" />") +
             "</ScheduleRecordParam>\n"},
        {305, "ScheduleRecordPolicy",
         "<ScheduleRecordPolicy ScheduleRecordOpen=\"true\" ScheduleRecordType=\"2\">\n" +
             scheduleTimeParam("<ScheduleTime WeekDay=\"7\" StartTime=\"3600\" EndTime=\"7200\" />") +
             "</ScheduleRecordPolicy>\n"},
        {320, "SnapShotConfig", "<SnapShotConfig SnapShotStreamId=\"2\" />\n"},
        {321, "SnapshotFile", snapshotFile("")},
        {322, "SnapshotParam",
         "<SnapshotParam ChannelId=\"1\" SnapshotEnableFlag=\"true\" ImageFormatId=\"2\" Quality=\"80\" "
         "ShootTimes=\"3\" PhotoFormat=\"1\" />\n"},
        {323, "SnapshotParameter", snapshotParameter("")},
        {324, "SnapshotParamEX",
         "<SnapshotParamEX>\n\t<SnapshotStorageParamList>\n"
         "\t\t<SnapshotStorageParam ServerType=\"1\" ServerAddress=\"ftp://10.0.0.9:21\" />\n"
         "\t</SnapshotStorageParamList>\n</SnapshotParamEX>\n"},
        {326, "SnapshotQueryCondition",
         "<SnapshotQueryCondition DeviceId=\"dev-1\" DeviceIp=\"10.0.0.2\" CameraId=\"3\" "
         "QueryBeginTime=\"-2147483649\" QueryEndTime=\"8589934592\" SnapshotType=\"1\" LockFlag=\"true\">\n"
         "\t<StructQueryBeginTime " + time("2014", "0") + " />\n\t<StructQueryEndTime " + time("2014", "23") +
             " />\n</SnapshotQueryCondition>\n"},
        {327, "SnapshotSpaceInfo", "<SnapshotSpaceInfo UseableSpace=\"4096\" />\n"},
        {328, "SnapshotStatus", "<SnapshotStatus CameraId=\"3\" Status=\"1\" />\n"},
        {329, "SnapshotStorageParam", "<SnapshotStorageParam ServerType=\"2\" ServerAddress=\"10.0.0.9\" />\n"},
        {330, "SnapshotTriggerParameter",
         "<SnapshotTriggerParameter CameraId=\"2\" Quality=\"80\" PicNumber=\"3\" TriggerDelay=\"100\" "
         "SnapshotInterval=\"500\" Gain=\"10\" ShutterTime=\"2000\" ExposalDelay=\"5\" SparkFlag=\"true\" "
         "SparkState=\"1\" SparkIOId=\"2\" SparkReloadTime=\"300\" SparkDuration=\"20\" SparkType=\"1\" "
         "SparkDelay=\"7\">\n\t<AlarmInIdList>\n\t\t<AlarmInId AlarmInId=\"1\" />\n\t\t<AlarmInId AlarmInId=\"4\" />\n"
         "\t</AlarmInIdList>\n</SnapshotTriggerParameter>\n"},
        {335, "SpacePolicy",
         "<SpacePolicy CameraId=\"1\" MaxDiskSize=\"102400\" ScheduleRecordDiskSizePercent=\"12.500000\" "
         "AlarmRecordDiskSizePercent=\"87.500000\" />\n"},
        {403, "WritePolicy",
         "<WritePolicy StoragePolicy=\"1\" RecordLengthMode=\"2\" RecordFileMaxSize=\"512\" RecordFileTime=\"600\" "
         "FileNameSuffix=\".mp4\" RecordFormatType=\"1\" />\n"},
        {411, "RecordPolicy",
         "<RecordPolicy RecordOpenFlag=\"true\" RecordMode=\"2\" DeviceId=\"dev-1\" ChannelId=\"3\" StreamId=\"1\" "
         "SaveDays=\"30\" AudioOpenFlag=\"true\" DiskGroupId=\"2\">\n\t<ScheduleTimeList>\n"
         "\t\t<ScheduleTime WeekDay=\"1\" StartTime=\"0\" EndTime=\"43200\" />\n"
         "\t\t<ScheduleTime WeekDay=\"2\" StartTime=\"43200\" EndTime=\"86399\" />\n\t</ScheduleTimeList>\n" +
             snapshotParameter("\t") + "</RecordPolicy>\n"},
        {412, "RecordQueryResult",
         "<RecordQueryResult>\n\t<RecordTimeSegmentList>\n" + timeSegment("\t\t") + timeSegment("\t\t") +
             "\t</RecordTimeSegmentList>\n</RecordQueryResult>\n"},
        {413, "RecordTimeSegment", timeSegment("")},
        {425, "HDStorageInitParam", "<HDStorageInitParam SupportRaid=\"true\" DiskSleep=\"true\" AutoRebuild=\"true\" />\n"},
        {426, "RaidInfo",
         "<RaidInfo RaidID=\"2\" RaidName=\"array\" Level=\"5\" ChunkSize=\"64\" EnableFlag=\"true\">\n"
         "\t<SpareDiskIDList>\n\t\t<SpareDiskID SpareDiskID=\"4\" />\n\t</SpareDiskIDList>\n"
         "\t<DiskIDList>\n\t\t<DiskID DiskID=\"1\" />\n\t\t<DiskID DiskID=\"2\" />\n\t\t<DiskID DiskID=\"3\" />\n"
         "\t</DiskIDList>\n</RaidInfo>\n"},
        {428, "RaidGlobalConfig", "<RaidGlobalConfig GlobalDisk=\"true\" DiskSleep=\"true\" AutoRebuild=\"false\" />\n"},
        {808, "ManualRecord", "<ManualRecord ChannelId=\"2\" ControlType=\"1\" Status=\"1\" Duration=\"60\" />\n"},
        {1111, "QueryInfo", queryInfo("")},
        {1117, "SnapshotQueryInfo",
         "<SnapshotQueryInfo CameraId=\"3\" DeviceId=\"dev-1\" DeviceIp=\"10.0.0.2\" SnapshotType=\"1\" "
         "LockFlag=\"true\">\n" + queryInfo("\t") + "</SnapshotQueryInfo>\n"},
        {1118, "SnapshotQueryResult",
         "<SnapshotQueryResult>\n\t<SnapshotFileList>\n" + snapshotFile("\t\t") +
             "\t</SnapshotFileList>\n</SnapshotQueryResult>\n"},
        {1119, "RecordQueryInfo",
         "<RecordQueryInfo ChannelId=\"3\" DeviceId=\"dev-1\" DeviceIp=\"10.0.0.2\" RecordSegmentInterval=\"60\" "
         "LockFlag=\"true\" RecordQueryTimePrecision=\"1\" Type=\"2\">\n" + queryInfo("\t") + "</RecordQueryInfo>\n"},
        {1130, "TaskId", "<TaskId TaskId=\"12\" />\n"},
        {5004, "BackupDeviceInfo",
         "<BackupDeviceInfo BackupDeviceName=\"usb0\" BackupDeviceType=\"1\" BackupDeviceDiskID=\"9\" "
         "BackupDeviceTotalSpace=\"15000\" BackupDeviceUsedSpace=\"300\">\n\t<PartionalDeviceList>\n"
         "\t\t<PartionalDevice PartionalDeviceName=\"sdb1\" RootPath=\"/mnt/sdb1\" BackupDeviceFormat=\"1\" "
         "TotalSpace=\"7500\" UsedSpace=\"100\" DiskStatus=\"0\" />\n"
         "\t\t<PartionalDevice PartionalDeviceName=\"sdb2\" RootPath=\"/mnt/sdb2\" BackupDeviceFormat=\"2\" "
         "TotalSpace=\"7500\" UsedSpace=\"200\" DiskStatus=\"1\" />\n\t</PartionalDeviceList>\n</BackupDeviceInfo>\n"},
        {5031, "BackupSettingParameter",
         "<BackupSettingParameter RecordFileSize=\"256\" SubDirType=\"1\" BackupFileType=\"2\" IsMergerClips=\"true\" "
         "UsingDiskPath=\"/mnt/usb\" UsingDiskId=\"3\" />\n"},
        {5033, "Percent", "<Percent Percent=\"150\" />\n"},
        {5043, "RecordChannelReq",
         "<RecordChannelReq BeginDate=\"2014-03-01\" RecordChannelType=\"1\">\n\t<ChannelInfolist>\n"
         "\t\t<ChannelInfo LocalChannelID=\"1\" State=\"1\" ChannelName=\"gate\" DeviceID=\"dev-1\" DeviceType=\"2\" />\n"
         "\t</ChannelInfolist>\n</RecordChannelReq>\n"},
        {5044, "BackupReq", "<BackupReq BackupTaskId=\"7\" CtrlType=\"2\" />\n"},
        {5045, "BackupTaskQueryReq", "<BackupTaskQueryReq BackupTaskId=\"7\" QueryType=\"1\" />\n"},
        {5046, "BackupStateQueryReq", "<BackupStateQueryReq BackupTaskId=\"8\" QueryType=\"2\" />\n"},
        {5076, "DiskParam",
         "<DiskParam EnableFlag=\"true\" DiskId=\"1\" DiskType=\"2\" RecordSpaceRate=\"80\" SnapshotSpaceRate=\"20\" "
         "Attribute=\"1\" GoupId=\"3\" FileSystemFormat=\"4\" UseableSpace=\"900000\" AlarmThreshold=\"90\" "
         "DiskName=\"sda\" />\n"},
        {5077, "DiskReport",
         "<DiskReport DiskId=\"2\" DiskType=\"1\" DiskState=\"1\" UseDays=\"100\" DiskSpace=\"953869\" "
         "DiskFreeSpace=\"1024\" BadBlockNumber=\"3\" SMARTInfo=\"1\" RecordFlag=\"true\" RecordBitrate=\"4096\" "
         "RecordFreeSpace=\"800\" SnapshotFlag=\"true\" SnapshotBitrate=\"256\" SnapshotFreeSpace=\"224\">\n"
         "\t<RecordChannelIdList>\n\t\t<RecordChannelId RecordChannelId=\"5\" />\n"
         "\t\t<RecordChannelId RecordChannelId=\"5\" />\n\t\t<RecordChannelId RecordChannelId=\"2\" />\n"
         "\t</RecordChannelIdList>\n\t<SnapshotChannelIdList>\n\t\t<SnapshotChannelId SnapshotChannelId=\"1\" />\n"
         "\t</SnapshotChannelIdList>\n</DiskReport>\n"},
        {5080, "DiskId", "<DiskId Id=\"7\" />\n"},
        {5085, "DiskSummaryInfo", kDiskSummaryInfo},
        {5086, "DiskAbility",
         std::string("<DiskAbility>\n\t<FileSystemList>\n\t\t<FileSystem FileSystemType=\"8\" FileSystemName=\"ext4\" />\n"
                     "\t</FileSystemList>\n\t<DiskAttributeExList>\n"
                     "\t\t<DiskAttributeEx DiskAttribute=\"1\" AttributeName=\"read-only\" />\n"
                     "\t</DiskAttributeExList>\n\t<DiskSummaryInfoList>\n\t\t") +
             kDiskSummaryInfo + "\t</DiskSummaryInfoList>\n" + raidAbilityElement("\t") + "</DiskAbility>\n"},
        {5087, "StorageInitParam",
         "<StorageInitParam MaxChannelNum=\"16\" MaxBackupNum=\"4\" RecordServiceThreadMaxManageNum=\"8\" "
         "RecordServiceThreadRunTimeInterval=\"100\" RecordFileUsePercent=\"95\" RecordFileUseMode=\"1\" "
         "IndexReadTimeout=\"3000\" RecordReadTimeout=\"5000\" TSFrameQueuePrintInterval=\"60\" KeepSceneFlag=\"true\" "
         "DualDiskStoragePolicy=\"1\" DiskReferenceCountLimit=\"32\" DataSourceLongConnectFlag=\"true\" "
         "TSFrameQueueSize=\"64\" />\n"},
        {5099, "RecordMode", "<RecordMode RecordMode=\"2\" />\n"},
        {5100, "BackupDeviceName", "<BackupDeviceName Name=\"usb0\" />\n"},
        {5102, "RaidAbility", raidAbilityElement("")},
        {5341, "LocalStorageParam",
         "<LocalStorageParam MP4Path=\"/mnt/mp4\" MP4Size=\"512\" SnapshotPath=\"/mnt/pic\" "
         "SnapshotPictureFormat=\"1\" />\n"},
    };
    // Returned by reference to the static, so every test sees the same vector. Floats are written
    // with six decimals (FrameRate "25.000000", "12.500000"), and false booleans appear as "false"
    // (RaidGlobalConfig AutoRebuild).
    return all;
}

// The records the area nests from other areas, registered by their own areas.
const std::vector<RegistrySample>& borrowedSamples()
{
    // These four type ids belong to other areas but appear as children inside this area's samples.
    // Their values differ from those nested copies (CBSize 65535 against 0, FrameRate 29.970000
    // against 25.000000), so each standalone round trip checks a different value.
    static const std::vector<RegistrySample> all = {
        {4, "AlarmExType", "<AlarmExType MajorType=\"1\" MinorType=\"-1\" AlarmExTypeName=\"motion\" />\n"},
        {33, "AudioEncodeQuality",
         "<AudioEncodeQuality FormatTag=\"1\" Channels=\"2\" SamplesPerSec=\"8000\" AvgBytesPerSec=\"32000\" "
         "BlockAlign=\"4\" BitsPerSample=\"16\" CBSize=\"65535\" EncodeType=\"3\" />\n"},
        {375, "VideoEncodeQuality",
         "<VideoEncodeQuality VideoSystem=\"1\" FrameRate=\"29.970000\" ImageFormatId=\"3\" BitRateType=\"1\" "
         "BitRate=\"4096\" Quant=\"2\" IFrameInterval=\"50\" EncodeType=\"1\" Quality=\"4\" CodingFlag=\"1\" />\n"},
        {386, "VideoResolution", "<VideoResolution VideoHeight=\"1080\" VideoWidth=\"1920\" ResolutionName=\"1080P\" />\n"},
    };
    // Returned by reference to the function-local static, the same way as recordSamples.
    return all;
}

// One item of a received body: made by its element name, filled by the
// mapper of the record made.
std::unique_ptr<BaseDomain> received(const std::string& text)
{
    // The text is parsed into a node, the object is made from the node's tag name alone, and then
    // it is filled by the mapper the factory chooses. So the tag, not any type id, decides which
    // record a body becomes.
    Node node = element(text);
    std::string tag;
    // EXPECT rather than ASSERT: a failed name read is reported, but the function still returns a
    // pointer, so the caller's ASSERT_NE decides whether the test stops.
    EXPECT_TRUE(node->getName(tag));
    // When no record is registered under the tag, item is null and is returned as null without
    // calling the mapper.
    std::unique_ptr<BaseDomain> item(DomainFactory::createDomain(tag));
    std::string name;
    // The raw pointer is only lent to the mapper, and ownership stays with item. A failed parse
    // drops the half-filled object, so the caller sees null for both an unknown tag and a bad
    // body. The name output is not used.
    if (item && !DomainXmlFactory::parseDomainXmlNode(node, name, item.get()))
        item.reset();
    return item;
}

// The partition (5003) has a mapper that its parents use; the record ability
// (5108) none.
const RegistryArea kRecordArea{
    .area = DomainArea::Record,
    .registerDomains = registerRecordDomains,
    .entries = 73,
    .nestedOnly = {5003, 5108},
    .noMapper = {5108},
};

} // namespace

// Checks the area's registrations against the 71 samples, then checks the two trailing entries
// that have no sample.
TEST(RecordRegistry, RegistrationMatchesTheTypeTable)
{
    // Runs against the samples, which cover every registered record of the area except the two
    // nested-only ids.
    expectAreaRegistration(kRecordArea, recordSamples());

    // The two nested-only records come last.
    const std::vector<DomainRegistration> entries = areaRegistrations(kRecordArea);
    // ASSERT rather than EXPECT, so indexing entries[71] and entries[72] below never runs past the
    // end.
    ASSERT_EQ(entries.size(), 73u);
    // Index 71 is the partition record 5003 from nestedOnly; it must keep a mapper even though it
    // is never made on its own.
    EXPECT_NE(entries[71].createMapper, nullptr);
    EXPECT_EQ(entries[72].typeId, 5108);
    // The record ability has no mapper at all, which matches noMapper in kRecordArea.
    EXPECT_EQ(entries[72].createMapper, nullptr);
    // The NoMapper bit must be set together with the null createMapper, so both checks are needed.
    EXPECT_TRUE(entries[72].flags & DomainRegistration::NoMapper);
}

TEST(RecordRegistry, EveryRecordRoundTrips)
{
    // Each of the 71 samples is decoded and encoded through the registry using kRecordArea.
    expectAreaRoundTrips(kRecordArea, recordSamples());
}

TEST(RecordRegistry, BorrowedRecordsRoundTrip)
{
    // First confirms that each borrowed id is in the type table and is owned by another area; only
    // then does it round-trip them.
    for (const RegistrySample& s : borrowedSamples()) {
        const DomainTypeRow* row = findDomainTypeRow(s.typeId);
        // ASSERT stops the test before row is dereferenced on the next line; the streamed element
        // name identifies the failing sample.
        ASSERT_NE(row, nullptr) << s.element;
        EXPECT_NE(row->area, DomainArea::Record);
    }
    // Uses the Record area's settings for records registered elsewhere, which checks that those
    // records can be reached through it.
    expectAreaRoundTrips(kRecordArea, borrowedSamples());
}

TEST(RecordRegistry, NestedOnlyRecordsAreNeverMade)
{
    // Covers both of the nested-only records and their list wrappers: no name makes an object. The
    // result is wrapped in a unique_ptr so that an unexpected object is freed rather than leaked.
    for (const char* name : {"PartionalDevice", "PartionalDeviceList", "RecordAbility", "RecordAbilityList"})
        EXPECT_EQ(std::unique_ptr<BaseDomain>(DomainFactory::createDomain(name)), nullptr) << name;
    for (int typeId : {5003, 5108}) {
        // No standalone mapper is made for either id, even 5003, whose mapper is reached only
        // through its parents.
        EXPECT_EQ(std::unique_ptr<IDomainXml>(DomainXmlFactory::createDomainXml(typeId)), nullptr) << typeId;
        std::string name;
        // The name lookup fails for both ids, which matches the factory refusing them by name.
        EXPECT_FALSE(getDomainName(typeId, name)) << typeId;
    }
}

// Three element names are shared with protocol entities; received bodies
// always make the records of this area.
TEST(RecordRegistry, SharedNamesMakeTheRecordsOfTheArea)
{
    // The RecordPolicy tag, with a nested ScheduleTimeList, must give type 411.
    std::unique_ptr<BaseDomain> policy = received(
        "<RecordPolicy RecordMode=\"3\"><ScheduleTimeList><ScheduleTime WeekDay=\"1\" /></ScheduleTimeList>"
        "</RecordPolicy>");
    ASSERT_NE(policy, nullptr);
    EXPECT_EQ(policy->getDomainType(), 411);

    // A list tag gives a list object, type kListTypeId, whose item type is reported separately by
    // listElementTypeId.
    std::unique_ptr<BaseDomain> states =
        received("<RecordStateList><RecordState DeviceId=\"d\" ChannelId=\"1\" /><RecordState /></RecordStateList>");
    ASSERT_NE(states, nullptr);
    EXPECT_EQ(states->getDomainType(), BaseDomain::kListTypeId);
    EXPECT_EQ(listElementTypeId(*states), 282);
    // Re-encoding fills every missing attribute with its default ("" for DeviceId, 0 for numbers)
    // and writes them in the record's own order DeviceId, ChannelId, State. The second,
    // attribute-less item is still kept as an item.
    EXPECT_EQ(registryEncode(*states),
              "<RecordStateList>\n\t<RecordState DeviceId=\"d\" ChannelId=\"1\" State=\"0\" />\n"
              "\t<RecordState DeviceId=\"\" ChannelId=\"0\" State=\"0\" />\n</RecordStateList>\n");

    // The list of segments gives items of type 413.
    std::unique_ptr<BaseDomain> spans = received(
        "<RecordTimeSegmentList><RecordTimeSegment RecordDataLength=\"5\" /></RecordTimeSegmentList>");
    ASSERT_NE(spans, nullptr);
    EXPECT_EQ(listElementTypeId(*spans), 413);

    // Single, unwrapped elements with the shared names are made as this area's types as well.
    std::unique_ptr<BaseDomain> one = received("<RecordTimeSegment Lock=\"true\" />");
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->getDomainType(), 413);
    std::unique_ptr<BaseDomain> state = received("<RecordState State=\"2\" />");
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->getDomainType(), 282);

    // A manual recording control is 808, not in the run of the other four.
    std::unique_ptr<BaseDomain> manual = received("<ManualRecord ChannelId=\"1\" />");
    // ASSERT before the dereference on the next line, the same way as the other cases.
    ASSERT_NE(manual, nullptr);
    EXPECT_EQ(manual->getDomainType(), 808);
    // An item with no attributes still counts, and the list reports item type 177.
    std::unique_ptr<BaseDomain> snapshots =
        received("<ManualSnapshotParameterList><ManualSnapshotParameter /></ManualSnapshotParameterList>");
    ASSERT_NE(snapshots, nullptr);
    EXPECT_EQ(listElementTypeId(*snapshots), 177);
}
