// Disk information and abilities (FileSystem, DiskAttributeEx,
// DiskSummaryInfo, DiskStatistic, FileSystemAbility, DiskAbility), storage
// statistics (DeviceRecordStatReport, SnapshotStatus, SnapshotSpaceInfo) and
// RAID (RaidAbility, RaidInfo, HDStorageInitParam, RaidGlobalConfig).

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "DeviceRecordStatReport.h"
#include "DiskAbility.h"
#include "DiskStatistic.h"
#include "DomainVectorContainer.h"
#include "FileSystemAbility.h"
#include "HDStorageInitParam.h"
#include "RaidGlobalConfig.h"
#include "RaidInfo.h"
#include "RecordTestSupport.h"
#include "SnapshotSpaceInfo.h"
#include "SnapshotStatus.h"

using namespace rt;

namespace {
// Checks XML reading and writing of disk abilities, disk statistics, storage reports, snapshot
// data and RAID settings, chiefly what a read does when attributes, children or list items are
// absent, repeated or malformed. Builders make file systems and RAID abilities, and
// kDefaultRaidAbility holds the text a default RAID ability writes when nested one level deep.
// Read cases pre-fill a record, read a text and check the kept, reset or replaced fields,
// sometimes along with the printed messages and whether the read failed. Write cases compare exact
// text, and copy checks change a copy to show that the original keeps its own lists.
FileSystem fileSystem(int type, const char* name)
{
    FileSystem f;
    f.setFileSystemType(type);
    f.setFileSystemName(name);
    return f;
}

RaidAbility raidAbility(std::vector<int32_t> levels)
{
    RaidAbility r;
    // SupportRaid true and MaxRaidNumber 4 differ from their defaults, so a read that resets them
    // is visible.
    r.setSupportRaid(true);
    r.setRaidLevelList(std::move(levels));
    r.setMaxRaidNumber(4);
    return r;
}

// Indented by one tab for nesting inside DiskAbility: every switch false, MaxRaidNumber 0 and a
// self-closing level list.
const char* const kDefaultRaidAbility =
    "\t<RaidAbility SupportRaid=\"false\" SupportGlobalDisk=\"false\" MaxRaidNumber=\"0\" "
    "SupportDiskSleep=\"false\" AutoRebuild=\"false\">\n\t\t<RaidLevelList />\n\t</RaidAbility>\n";
} // namespace

// A default DiskAbility writes its three empty lists as self-closing elements, in the order
// FileSystemList, DiskAttributeExList, DiskSummaryInfoList, and then the kDefaultRaidAbility text.
TEST(DiskAbilities, EdgeCases)
{
    // The RAID ability is always written; the record ability never.
    runWriteCases<DiskAbility>({
        {"empty lists are empty elements",
         [] { return DiskAbility(); },
         std::string("<DiskAbility>\n\t<FileSystemList />\n\t<DiskAttributeExList />\n\t<DiskSummaryInfoList />\n") +
             kDefaultRaidAbility + "</DiskAbility>\n"},
    });
    // In a file-system ability the attributes travel under "DiskAttributeList".
    runWriteCases<FileSystemAbility>({
        {"one file system, one attribute",
         [] {
             FileSystemAbility a;
             a.setDiskType(1);
             a.setFileSystemList({fileSystem(8, "ext4")});
             DiskAttributeEx attribute;
             attribute.setDiskAttribute(2);
             attribute.setAttributeName("rw");
             // The items keep the tag DiskAttributeEx even though the list element around them has
             // a different name.
             a.setDiskAttributeList({attribute});
             return a;
         },
         "<FileSystemAbility DiskType=\"1\">\n"
         "\t<FileSystemList>\n\t\t<FileSystem FileSystemType=\"8\" FileSystemName=\"ext4\" />\n\t</FileSystemList>\n"
         "\t<DiskAttributeList>\n\t\t<DiskAttributeEx DiskAttribute=\"2\" AttributeName=\"rw\" />\n"
         "\t</DiskAttributeList>\n</FileSystemAbility>\n"},
    });

    // Gives a list and the RAID ability non-default content, so the read cases show what is
    // cleared.
    const auto filled = [](DiskAbility& a) {
        a.setFileSystemList({fileSystem(1, "fat")});
        a.setDiskSummaryInfoList(std::vector<DiskSummaryInfo>(2));
        a.setRaidAbility(raidAbility({1, 5}));
    };
    runReadCases<DiskAbility>({
        {"no children: empty lists and a default RAID ability", filled, "<DiskAbility />", true,
         [](const DiskAbility& a) {
             // The absent RaidAbility child leaves a default ability, with SupportRaid false, no
             // levels and MaxRaidNumber 0, rather than the held one with levels 1 and 5.
             EXPECT_TRUE(a.getFileSystemList().empty());
             EXPECT_TRUE(a.getDiskAttributeExList().empty());
             EXPECT_TRUE(a.getDiskSummaryInfoList().empty());
             EXPECT_FALSE(a.getRaidAbility().getSupportRaid());
             EXPECT_TRUE(a.getRaidAbility().getRaidLevelList().empty());
             EXPECT_EQ(a.getRaidAbility().getMaxRaidNumber(), 0);
         }},
        {"a RAID child replaces the ability as a whole; items of other tags; only the first list", filled,
         "<DiskAbility><FileSystemList><Other FileSystemType=\"3\" /><FileSystem FileSystemName=\"ntfs\" />"
         "</FileSystemList><FileSystemList><FileSystem /></FileSystemList>"
         "<RaidAbility MaxRaidNumber=\"2\" /></DiskAbility>",
         true,
         [](const DiskAbility& a) {
             // The Other item supplies FileSystemType 3 just as a FileSystem item would, and the
             // second FileSystemList is ignored.
             ASSERT_EQ(a.getFileSystemList().size(), 2u);
             EXPECT_EQ(a.getFileSystemList()[0].getFileSystemType(), 3);
             EXPECT_EQ(a.getFileSystemList()[1].getFileSystemName(), "ntfs");
             EXPECT_EQ(a.getRaidAbility().getMaxRaidNumber(), 2);
             // A RaidAbility read on its own keeps its levels when no level list is given, yet
             // here they come out empty, so the nested ability does not keep the held levels.
             EXPECT_FALSE(a.getRaidAbility().getSupportRaid());
             EXPECT_TRUE(a.getRaidAbility().getRaidLevelList().empty());
         }},
    });
    // Items under DiskAttributeExList are not read into a FileSystemAbility's list, and the one
    // held item is cleared.
    runReadCases<FileSystemAbility>({
        {"a DiskAttributeExList is not its list",
         [](FileSystemAbility& a) { a.setDiskAttributeList(std::vector<DiskAttributeEx>(1)); },
         "<FileSystemAbility><DiskAttributeExList><DiskAttributeEx DiskAttribute=\"1\" /></DiskAttributeExList>"
         "</FileSystemAbility>",
         true, [](const FileSystemAbility& a) { EXPECT_TRUE(a.getDiskAttributeList().empty()); }},
    });

    // The status is an unsigned 8-bit code.
    runWriteCases<DiskStatistic>({
        {"status 200",
         [] {
             DiskStatistic s;
             // 200 fits the unsigned 8-bit range and is written unchanged.
             s.setDiskStatus(200);
             return s;
         },
         "<DiskStatistic DiskId=\"0\" DiskTotalSize=\"0\" DiskFreeSize=\"0\" DiskStatus=\"200\" />\n"},
    });
    // The read keeps the low 8 bits: 300 minus 256 gives 44, and -1 wraps to 255.
    runReadCases<DiskStatistic>({
        {"300 keeps its low 8 bits", {}, "<DiskStatistic DiskStatus=\"300\" />", true,
         [](const DiskStatistic& s) { EXPECT_EQ(s.getDiskStatus(), 44); }},
        {"-1 is 255", {}, "<DiskStatistic DiskStatus=\"-1\" />", true,
         [](const DiskStatistic& s) { EXPECT_EQ(s.getDiskStatus(), 255); }},
    });
    runReadCases<DiskSummaryInfo>({
        {"no Path empties it; letters read 0",
         [](DiskSummaryInfo& d) {
             d.setPath("/dev/sda1");
             d.setPartitionSize(5);
         },
         "<DiskSummaryInfo PartitionSize=\"big\" Port=\"SATA1\" />", true,
         [](const DiskSummaryInfo& d) {
             // PartitionSize big holds no digits and reads as 0, while Port is kept as text.
             EXPECT_EQ(d.getPath(), "");
             EXPECT_EQ(d.getPartitionSize(), 0);
             EXPECT_EQ(d.getPort(), "SATA1");
         }},
    });

    DiskAbility source;
    filled(source);
    DiskAbility copy(source);
    // A copy carries the same domain type id and writes the same text as its source.
    EXPECT_EQ(copy.getDomainType(), 5086);
    EXPECT_EQ(written(copy), written(source));
    copy.setFileSystemList({});
    copy.setRaidAbility(RaidAbility());
    // Emptying the copy's list and resetting its RAID ability leaves the source's file system and
    // its levels 1 and 5 in place.
    EXPECT_EQ(source.getFileSystemList().size(), 1u);
    EXPECT_EQ(source.getRaidAbility().getRaidLevelList(), (std::vector<int32_t>{1, 5}));
}

TEST(StorageStatistics, EdgeCases)
{
    // The record data are a set of texts, written in byte order.
    runWriteCases<DeviceRecordStatReport>({
        {"b, a and b make a and b",
         [] {
             // The set drops the second b and puts a before b, so the list holds two items in that
             // order whatever the order of insertion.
             DeviceRecordStatReport r;
             r.setUpdateTime(9);
             std::set<std::string> data;
             data.insert("b");
             data.insert("a");
             data.insert("b");
             r.setRecordDataList(data);
             return r;
         },
         "<DeviceRecordStatReport DeviceId=\"\" CameraId=\"0\" AvgDataSpeed=\"0\" EnoughSpace=\"false\" "
         "CycleWrite=\"false\" RecordLeftDays=\"0\" DeviceGroupId=\"0\" RecordSaveDays=\"0\" UpdateTime=\"9\">\n"
         "\t<RecordDataList>\n\t\t<RecordData RecordData=\"a\" />\n\t\t<RecordData RecordData=\"b\" />\n"
         "\t</RecordDataList>\n</DeviceRecordStatReport>\n"},
        {"an empty set is an empty element", [] { return DeviceRecordStatReport(); },
         "<DeviceRecordStatReport DeviceId=\"\" CameraId=\"0\" AvgDataSpeed=\"0\" EnoughSpace=\"false\" "
         "CycleWrite=\"false\" RecordLeftDays=\"0\" DeviceGroupId=\"0\" RecordSaveDays=\"0\" UpdateTime=\"0\">\n"
         "\t<RecordDataList />\n</DeviceRecordStatReport>\n"},
    });
    // Holds one old text entry and non-default DeviceId and EnoughSpace values, so each read case
    // shows what is cleared.
    const auto holds = [](DeviceRecordStatReport& r) {
        r.setRecordDataList({"old"});
        r.setDeviceId("dev");
        r.setEnoughSpace(true);
    };
    runReadCases<DeviceRecordStatReport>({
        {"no RecordDataList empties the set, UpdateTime still read", holds,
         "<DeviceRecordStatReport UpdateTime=\"5\" EnoughSpace=\"TRUE\" />", true,
         [](const DeviceRecordStatReport& r) {
             // With no RecordDataList the held old entry is gone and DeviceId is reset, while TRUE
             // still sets EnoughSpace.
             EXPECT_TRUE(r.getRecordDataList().empty());
             EXPECT_EQ(r.getUpdateTime(), 5);
             EXPECT_EQ(r.getDeviceId(), "");
             EXPECT_TRUE(r.getEnoughSpace());
         }},
        {"a list without RecordData items empties it too", holds,
         "<DeviceRecordStatReport EnoughSpace=\"yes\"><RecordDataList><Other RecordData=\"x\" /></RecordDataList>"
         "</DeviceRecordStatReport>",
         true,
         [](const DeviceRecordStatReport& r) {
             // The Other item is not a RecordData item and adds nothing, so the held set is
             // cleared; yes does not read as true.
             EXPECT_TRUE(r.getRecordDataList().empty());
             EXPECT_FALSE(r.getEnoughSpace());
         }},
        {"equal texts collapse, an item without the attribute adds the empty text, only the first list", holds,
         "<DeviceRecordStatReport CycleWrite=\"1\"><RecordDataList><RecordData RecordData=\"z\" /><RecordData />"
         "<X RecordData=\"q\" /><RecordData RecordData=\"z\" /></RecordDataList>"
         "<RecordDataList><RecordData RecordData=\"second\" /></RecordDataList></DeviceRecordStatReport>",
         true,
         [](const DeviceRecordStatReport& r) {
             // The two z items give one entry, the RecordData item without the attribute adds the
             // empty text, X and the second list add nothing, and CycleWrite 1 reads as false.
             EXPECT_EQ(r.getRecordDataList(), (std::set<std::string>{"", "z"}));
             EXPECT_FALSE(r.getCycleWrite());
         }},
    });
    {
        DeviceRecordStatReport r;
        r.setRecordDataList({"z", ""});
        const std::string text = written(r);
        // The empty text sorts before z in byte order and is written as an empty attribute value.
        EXPECT_NE(text.find("<RecordData RecordData=\"\" />\n\t\t<RecordData RecordData=\"z\" />"), std::string::npos);
    }

    runReadCases<SnapshotStatus>({
        {"no Status", [](SnapshotStatus& s) { s.setStatus(2); }, "<SnapshotStatus CameraId=\"1\" />", true,
         [](const SnapshotStatus& s) {
             // Status resets to 0 while CameraId is read from the text.
             EXPECT_EQ(s.getStatus(), 0);
             EXPECT_EQ(s.getCameraId(), 1);
         }},
    });
    // Only the leading digits count: 12GB gives 12 and the letters after them are dropped.
    runReadCases<SnapshotSpaceInfo>({
        {"12 followed by letters", {}, "<SnapshotSpaceInfo UseableSpace=\"12GB\" />", true,
         [](const SnapshotSpaceInfo& s) { EXPECT_EQ(s.getUseableSpace(), 12); }},
    });
}

TEST(Raid, EdgeCases)
{
    runWriteCases<RaidInfo>({
        {"array 2: spare disk 4, members 1, 2 and 3",
         [] {
             // The two id lists are written as SpareDiskIDList and then DiskIDList, with each id
             // as the attribute of its own item element.
             RaidInfo r;
             r.setRaidID(2);
             r.setLevel(5);
             r.setChunkSize(64);
             r.setSpareDiskIDList({4});
             r.setDiskIDList({1, 2, 3});
             r.setEnableFlag(true);
             return r;
         },
         "<RaidInfo RaidID=\"2\" RaidName=\"\" Level=\"5\" ChunkSize=\"64\" EnableFlag=\"true\">\n"
         "\t<SpareDiskIDList>\n\t\t<SpareDiskID SpareDiskID=\"4\" />\n\t</SpareDiskIDList>\n"
         "\t<DiskIDList>\n\t\t<DiskID DiskID=\"1\" />\n\t\t<DiskID DiskID=\"2\" />\n\t\t<DiskID DiskID=\"3\" />\n"
         "\t</DiskIDList>\n</RaidInfo>\n"},
    });

    // Holds levels 1 and 5 along with non-default SupportRaid, MaxRaidNumber and AutoRebuild
    // values.
    const auto levels15 = [](RaidAbility& r) {
        r = raidAbility({1, 5});
        r.setAutoRebuild(true);
    };
    // Tracing the third case: RaidLevel 0 gives 0, the RaidLevel item without the attribute is
    // skipped, the Level item is skipped as another tag, 6 gives 6 and x gives 0, so the list
    // becomes 0, 6, 0. When every item lacks the attribute, the list ends up empty instead of
    // keeping 1 and 5.
    runReadCases<RaidAbility>({
        {"no level list keeps the levels; missing attributes reset", levels15, "<RaidAbility />", true,
         [](const RaidAbility& r) {
             // With no RaidLevelList the held levels 1 and 5 stay, just as they do with an empty
             // one, while the absent attributes reset.
             EXPECT_EQ(r.getRaidLevelList(), (std::vector<int32_t>{1, 5}));
             EXPECT_FALSE(r.getSupportRaid());
             EXPECT_EQ(r.getMaxRaidNumber(), 0);
             EXPECT_FALSE(r.getAutoRebuild());
         }},
        {"an empty level list keeps them", levels15, "<RaidAbility><RaidLevelList /></RaidAbility>", true,
         [](const RaidAbility& r) { EXPECT_EQ(r.getRaidLevelList(), (std::vector<int32_t>{1, 5})); }},
        {"items 0 and 6, an item without attribute, another tag, letters", levels15,
         "<RaidAbility><RaidLevelList><RaidLevel RaidLevel=\"0\" /><RaidLevel /><Level RaidLevel=\"3\" />"
         "<RaidLevel RaidLevel=\"6\" /><RaidLevel RaidLevel=\"x\" /></RaidLevelList></RaidAbility>",
         true, [](const RaidAbility& r) { EXPECT_EQ(r.getRaidLevelList(), (std::vector<int32_t>{0, 6, 0})); }},
        {"items that all lack the attribute empty the list", levels15,
         "<RaidAbility><RaidLevelList><RaidLevel /><RaidLevel /></RaidLevelList></RaidAbility>", true,
         [](const RaidAbility& r) { EXPECT_TRUE(r.getRaidLevelList().empty()); }},
    });
    {
        // Written with an empty list, read back into a record with levels.
        RaidAbility levels = raidAbility({2});
        // A written default ability has a self-closing level list, which the read treats as no
        // list, so the held level 2 remains.
        ASSERT_TRUE(readInto(written(RaidAbility()), levels));
        EXPECT_EQ(levels.getRaidLevelList(), std::vector<int32_t>{2});
    }

    // Each missing attribute prints its own message, Level's before ChunkSize's, without failing
    // the read.
    runReadCases<RaidInfo>({
        {"no Level: its message, 0, the rest read", [](RaidInfo& r) { r.setLevel(5); },
         "<RaidInfo ChunkSize=\"64\" EnableFlag=\"true\"><DiskIDList><DiskID DiskID=\"1\" /></DiskIDList></RaidInfo>",
         true,
         [](const RaidInfo& r) {
             // Level is absent and reads as 0 with a message, yet ChunkSize, EnableFlag and the
             // disk list are still read, and the read succeeds.
             EXPECT_EQ(r.getLevel(), 0);
             EXPECT_EQ(r.getChunkSize(), 64);
             EXPECT_EQ(r.getDiskIDList(), std::vector<int32_t>{1});
             EXPECT_TRUE(r.getEnableFlag());
         },
         "RaidInfoXml::parseDomainXmlNode get Level failed \n"},
        {"neither: both messages, Level first", {}, "<RaidInfo RaidID=\"1\" />", true,
         [](const RaidInfo& r) { EXPECT_EQ(r.getRaidID(), 1); },
         "RaidInfoXml::parseDomainXmlNode get Level failed \n"
         "RaidInfoXml::parseDomainXmlNode get ChunkSize failed \n"},
    });
    // Traced output does not change what is printed.
    runReadCases<RaidInfo>({{"at trace level 3", {}, "<RaidInfo Level=\"1\" />", true, [](const RaidInfo&) {},
                             "RaidInfoXml::parseDomainXmlNode get ChunkSize failed \n"}},
                           3);

    // Holds values that differ from what the texts give, so a kept value can be told apart from a
    // read one.
    const auto allOn = [](HDStorageInitParam& p) {
        p.setSupportRaid(false);
        p.setDiskSleep(true);
        p.setAutoRebuild(true);
    };
    runReadCases<HDStorageInitParam>({
        {"no DiskSleep: stops there and fails", allOn,
         "<HDStorageInitParam SupportRaid=\"true\" AutoRebuild=\"false\" />", false,
         [](const HDStorageInitParam& p) {
             // The read stops at the missing DiskSleep and fails: SupportRaid was already read as
             // true, while DiskSleep and AutoRebuild keep their held true, AutoRebuild even though
             // the text gives false.
             EXPECT_TRUE(p.getSupportRaid());
             EXPECT_TRUE(p.getDiskSleep());
             EXPECT_TRUE(p.getAutoRebuild());
         },
         "HDStorageInitParamXml::parseDomainXmlNode get DiskSleep failed \n"},
        {"no SupportRaid", allOn, "<HDStorageInitParam />", false,
         [](const HDStorageInitParam& p) { EXPECT_FALSE(p.getSupportRaid()); },
         "HDStorageInitParamXml::parseDomainXmlNode get SupportRaid failed \n"},
        {"DiskSleep 1 reads as false", allOn,
         "<HDStorageInitParam SupportRaid=\"TRUE\" DiskSleep=\"1\" AutoRebuild=\"false\" />", true,
         [](const HDStorageInitParam& p) {
             // Only the word true, in any letter case, reads as true: DiskSleep 1 gives false, and
             // AutoRebuild is read as false.
             EXPECT_TRUE(p.getSupportRaid());
             EXPECT_FALSE(p.getDiskSleep());
             EXPECT_FALSE(p.getAutoRebuild());
         }},
    });
    {
        DomainVectorContainer<HDStorageInitParam> list;
        // Three held default items let the checks show what a failed list read leaves in the
        // container.
        list.domainList().resize(3);
        std::string printed;
        bool ok = virtualReadPrinted<HDStorageInitParam>(
            "<HDStorageInitParamList><HDStorageInitParam SupportRaid=\"true\" DiskSleep=\"true\" "
            "AutoRebuild=\"true\" /><HDStorageInitParam SupportRaid=\"true\" DiskSleep=\"true\" />"
            "</HDStorageInitParamList>",
            list, printed);
        // The second item lacks AutoRebuild, so the list read fails with that one message, and the
        // container keeps its three default items instead of the item that was read.
        EXPECT_FALSE(ok);
        EXPECT_EQ(printed, "HDStorageInitParamXml::parseDomainXmlNode get AutoRebuild failed \n");
        EXPECT_EQ(list.domainList().size(), 3u);
        EXPECT_FALSE(list.domainList()[0].getSupportRaid());
    }

    runReadCases<RaidGlobalConfig>({
        {"no attributes: three false switches",
         [](RaidGlobalConfig& c) {
             c.setGlobalDisk(true);
             c.setDiskSleep(true);
             c.setAutoRebuild(true);
         },
         "<RaidGlobalConfig />", true,
         [](const RaidGlobalConfig& c) {
             // All three switches reset to false when their attributes are absent.
             EXPECT_FALSE(c.getGlobalDisk());
             EXPECT_FALSE(c.getDiskSleep());
             EXPECT_FALSE(c.getAutoRebuild());
         }},
    });

    RaidInfo info;
    info.setDiskIDList({1, 2});
    // Emptying the copy's disk list must leave the original's two ids in place.
    RaidInfo copy(info);
    copy.setDiskIDList({});
    EXPECT_EQ(info.getDiskIDList().size(), 2u);
}
