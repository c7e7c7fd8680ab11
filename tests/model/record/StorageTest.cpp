// Storage policies and targets (WritePolicy, SavePolicy, SpacePolicy,
// LocalStorageParam, NasStorageParam) and disk management (DiskParam,
// DiskReport, DiskId, StorageInitParam).

#include <gtest/gtest.h>

#include <vector>

#include "DiskId.h"
#include "DiskParam.h"
#include "DiskReport.h"
#include "DomainVectorContainer.h"
#include "LocalStorageParam.h"
#include "NasStorageParam.h"
#include "RecordTestSupport.h"
#include "SavePolicy.h"
#include "SpacePolicy.h"
#include "StorageInitParam.h"
#include "WritePolicy.h"

using namespace rt;

// Checks how the storage policy, storage target and disk records are written to XML attributes and
// read back, using the shared write and read case runners plus direct list and copy checks. Each
// read case first presets fields in its setup lambda, so the check can tell a field the read reset
// from one it left alone. Throughout, a missing or non-numeric attribute resets its field to 0,
// false or empty. A DiskReport list, by contrast, is left untouched when its list child or its
// items are missing. Round trips through the list writer and the copy constructor check order,
// duplicates and that copies stay independent.
TEST(StoragePolicies, EdgeCases)
{
    // The two percentages are floats: "%f" text, unclamped.
    runWriteCases<SpacePolicy>({
        {"12.5 and 150 percent",
         [] {
             SpacePolicy p;
             p.setCameraId(1);
             // 12.5f is exact in binary, so "%f" gives 12.500000 with no rounding noise in the
             // expected text.
             p.setScheduleRecordDiskSizePercent(12.5f);
             p.setAlarmRecordDiskSizePercent(150.0f);
             return p;
         },
         "<SpacePolicy CameraId=\"1\" MaxDiskSize=\"0\" ScheduleRecordDiskSizePercent=\"12.500000\" "
         "AlarmRecordDiskSizePercent=\"150.000000\" />\n"},
    });
    // The alarm percent is preset to 3, so reading 0 shows that a missing attribute resets the
    // field rather than keeping it.
    runReadCases<SpacePolicy>({
        {"the text reads back; a missing percent is 0",
         [](SpacePolicy& p) { p.setAlarmRecordDiskSizePercent(3.0f); },
         "<SpacePolicy ScheduleRecordDiskSizePercent=\"12.500000\" />", true,
         [](const SpacePolicy& p) {
             // Exact float equality holds because 12.500000 parses back to the same binary value
             // that was written.
             EXPECT_EQ(p.getScheduleRecordDiskSizePercent(), 12.5f);
             EXPECT_EQ(p.getAlarmRecordDiskSizePercent(), 0.0f);
         }},
    });

    // Both fields are preset, so the empty element is seen to clear the suffix and zero the file
    // time rather than leave them.
    runReadCases<WritePolicy>({
        {"no attributes: 0 and the empty suffix",
         [](WritePolicy& p) {
             p.setFileNameSuffix(".mp4");
             p.setRecordFileTime(600);
         },
         "<WritePolicy />", true,
         [](const WritePolicy& p) {
             EXPECT_EQ(p.getFileNameSuffix(), "");
             EXPECT_EQ(p.getRecordFileTime(), 0);
         }},
    });
    runReadCases<SavePolicy>({
        {"no RecordSaveDays reads 0", [](SavePolicy& p) { p.setRecordSaveDays(30); }, "<SavePolicy />", true,
         [](const SavePolicy& p) { EXPECT_EQ(p.getRecordSaveDays(), 0); }},
    });
    // The password and path are preset too, so absent NasPassword and NasPath attributes clear the
    // stored values rather than keeping them.
    runReadCases<NasStorageParam>({
        {"only the address: the rest empty",
         [](NasStorageParam& p) {
             p.setNasUserName("u");
             p.setNasPassword("secret");
             p.setNasPath("/share");
         },
         "<NasStorageParam NasIpAddress=\"10.0.0.9\" />", true,
         [](const NasStorageParam& p) {
             EXPECT_EQ(p.getNasIpAddress(), "10.0.0.9");
             EXPECT_EQ(p.getNasUserName(), "");
             EXPECT_EQ(p.getNasPassword(), "");
             EXPECT_EQ(p.getNasPath(), "");
         }},
    });
    // A non-numeric MP4Size gives 0 and the read still reports success, so a bad number is not
    // treated as a read failure.
    runReadCases<LocalStorageParam>({
        {"MP4Size abc", [](LocalStorageParam& p) { p.setMP4Size(4); }, "<LocalStorageParam MP4Size=\"abc\" />", true,
         [](const LocalStorageParam& p) { EXPECT_EQ(p.getMP4Size(), 0); }},
    });

    // Three targets in list order, read back alike.
    std::vector<LocalStorageParam> targets(3);
    // Each target gets a distinct path and format, so a reordered or dropped entry would show in
    // the comparisons below.
    for (int i = 0; i < 3; ++i) {
        targets[i].setMP4Path("/mnt/" + std::to_string(i));
        targets[i].setSnapshotPictureFormat(i);
    }
    const std::string text = writtenList(targets, "LocalStorageParamList");
    DomainVectorContainer<LocalStorageParam> list;
    // Reading the list text into the container yields one entry per item, in document order, so
    // index 2 is the third target.
    ASSERT_TRUE(virtualRead<LocalStorageParam>(text, list));
    ASSERT_EQ(list.domainList().size(), 3u);
    EXPECT_EQ(list.domainList()[2].getMP4Path(), "/mnt/2");
    // Rewriting what was read must reproduce the text byte for byte, so no written field of the
    // three targets is lost on the way back.
    EXPECT_EQ(writtenList(list.domainList(), "LocalStorageParamList"), text);

    NasStorageParam nas;
    nas.setNasPassword("p");
    nas.setNasPath("/x");
    // The copy must keep domain type 198 along with the string fields, so copying does not reset
    // the type.
    const NasStorageParam copy(nas);
    EXPECT_EQ(copy.getDomainType(), 198);
    EXPECT_EQ(copy.getNasPassword(), "p");
    EXPECT_EQ(copy.getNasPath(), "/x");
}

// Disk settings, disk status reports with their two channel lists, and the disk id and storage
// init records, written and read back.
TEST(DiskManagement, EdgeCases)
{
    // A built disk has file system format 8; a missing attribute reads 0.
    runWriteCases<DiskParam>({
        {"default", [] { return DiskParam(); },
         "<DiskParam EnableFlag=\"false\" DiskId=\"0\" DiskType=\"0\" RecordSpaceRate=\"0\" SnapshotSpaceRate=\"0\" "
         "Attribute=\"0\" GoupId=\"0\" FileSystemFormat=\"8\" UseableSpace=\"0\" AlarmThreshold=\"0\" "
         "DiskName=\"\" />\n"},
    });
    // A missing FileSystemFormat gives 0, not the built default 8, so a disk read from sparse text
    // differs from a new one. The exact text TRUE sets EnableFlag, while "1" and "yes" read as
    // false even over a preset true.
    runReadCases<DiskParam>({
        {"no FileSystemFormat reads 0, EnableFlag TRUE", {}, "<DiskParam EnableFlag=\"TRUE\" GoupId=\"3\" />", true,
         [](const DiskParam& p) {
             EXPECT_EQ(p.getFileSystemFormat(), 0);
             EXPECT_TRUE(p.getEnableFlag());
             EXPECT_EQ(p.getGoupId(), 3);
         }},
        {"EnableFlag 1", [](DiskParam& p) { p.setEnableFlag(true); }, "<DiskParam EnableFlag=\"1\" />", true,
         [](const DiskParam& p) { EXPECT_FALSE(p.getEnableFlag()); }},
        {"EnableFlag yes", [](DiskParam& p) { p.setEnableFlag(true); }, "<DiskParam EnableFlag=\"yes\" />", true,
         [](const DiskParam& p) { EXPECT_FALSE(p.getEnableFlag()); }},
    });

    // The channel lists are value lists: "<list><item item=.../></list>".
    runWriteCases<DiskReport>({
        {"default: fourteen attributes, two empty lists, recording first", [] { return DiskReport(); },
         "<DiskReport DiskId=\"0\" DiskType=\"0\" DiskState=\"0\" UseDays=\"0\" DiskSpace=\"0\" DiskFreeSpace=\"0\" "
         "BadBlockNumber=\"0\" SMARTInfo=\"0\" RecordFlag=\"false\" RecordBitrate=\"0\" RecordFreeSpace=\"0\" "
         "SnapshotFlag=\"false\" SnapshotBitrate=\"0\" SnapshotFreeSpace=\"0\">\n"
         "\t<RecordChannelIdList />\n\t<SnapshotChannelIdList />\n</DiskReport>\n"},
        {"disk 2 records channels 1 and 3",
         [] {
             DiskReport r;
             r.setDiskId(2);
             // Channels 1 and 3 are written as one RecordChannelId child each, in the order given,
             // inside RecordChannelIdList.
             r.setRecordChannelIdList({1, 3});
             return r;
         },
         "<DiskReport DiskId=\"2\" DiskType=\"0\" DiskState=\"0\" UseDays=\"0\" DiskSpace=\"0\" DiskFreeSpace=\"0\" "
         "BadBlockNumber=\"0\" SMARTInfo=\"0\" RecordFlag=\"false\" RecordBitrate=\"0\" RecordFreeSpace=\"0\" "
         "SnapshotFlag=\"false\" SnapshotBitrate=\"0\" SnapshotFreeSpace=\"0\">\n"
         "\t<RecordChannelIdList>\n\t\t<RecordChannelId RecordChannelId=\"1\" />\n"
         "\t\t<RecordChannelId RecordChannelId=\"3\" />\n\t</RecordChannelIdList>\n"
         "\t<SnapshotChannelIdList />\n</DiskReport>\n"},
    });
    // Presets a duplicate record channel and one snapshot channel, so each case can tell kept
    // lists from replaced ones.
    const auto holds = [](DiskReport& r) {
        r.setRecordChannelIdList({4, 4});
        r.setSnapshotChannelIdList({9});
    };
    // A list is replaced only when its list child holds at least one item with the exact item tag.
    // An empty list child, or one whose children have another tag, leaves the old values.
    runReadCases<DiskReport>({
        {"no list children keep both lists", holds, "<DiskReport />", true,
         [](const DiskReport& r) {
             EXPECT_EQ(r.getRecordChannelIdList(), (std::vector<int32_t>{4, 4}));
             EXPECT_EQ(r.getSnapshotChannelIdList(), std::vector<int32_t>{9});
         }},
        {"lists without items of the exact tag keep them", holds,
         "<DiskReport><RecordChannelIdList /><SnapshotChannelIdList><recordChannelId SnapshotChannelId=\"1\" />"
         "</SnapshotChannelIdList></DiskReport>",
         true,
         [](const DiskReport& r) {
             EXPECT_EQ(r.getRecordChannelIdList(), (std::vector<int32_t>{4, 4}));
             EXPECT_EQ(r.getSnapshotChannelIdList(), std::vector<int32_t>{9});
         }},
        {"an item without its attribute is skipped; others of the tag in order", holds,
         "<DiskReport><RecordChannelIdList><RecordChannelId RecordChannelId=\"5\" /><RecordChannelId />"
         "<X RecordChannelId=\"8\" /><RecordChannelId RecordChannelId=\"2\" /></RecordChannelIdList>"
         "<SnapshotChannelIdList><SnapshotChannelId /></SnapshotChannelIdList></DiskReport>",
         true,
         [](const DiskReport& r) {
             // Only 5 and 2 survive: the bare RecordChannelId adds nothing and the X child is
             // ignored despite its attribute. The snapshot list becomes empty because it had an
             // item of its own tag.
             EXPECT_EQ(r.getRecordChannelIdList(), (std::vector<int32_t>{5, 2}));
             EXPECT_TRUE(r.getSnapshotChannelIdList().empty());
         }},
    });
    {
        DiskReport r;
        // Duplicates survive a write and read: 5, 5, 2 comes back with both 5s and in the same
        // order.
        r.setRecordChannelIdList({5, 5, 2});
        DiskReport back;
        ASSERT_TRUE(readInto(written(r), back));
        EXPECT_EQ(back.getRecordChannelIdList(), (std::vector<int32_t>{5, 5, 2}));
        // Changing the copy's list leaves the original at three entries, so a copy does not share
        // its list with the source.
        DiskReport copy(r);
        copy.setRecordChannelIdList({1});
        EXPECT_EQ(r.getRecordChannelIdList().size(), 3u);
    }

    // With an empty setup, Id 7 is read as given; in the second case a preset 7 is reset to 0 when
    // Id is missing.
    runReadCases<DiskId>({
        {"Id 7", {}, "<DiskId Id=\"7\" />", true, [](const DiskId& d) { EXPECT_EQ(d.getId(), 7); }},
        {"no Id", [](DiskId& d) { d.setId(7); }, "<DiskId />", true, [](const DiskId& d) { EXPECT_EQ(d.getId(), 0); }},
    });
    // Every field but TSFrameQueueSize is preset, and all come back 0 or false, so each absent
    // attribute resets its field.
    runReadCases<StorageInitParam>({
        {"only TSFrameQueueSize",
         [](StorageInitParam& p) {
             p.setMaxChannelNum(16);
             p.setKeepSceneFlag(true);
             p.setDataSourceLongConnectFlag(true);
         },
         "<StorageInitParam TSFrameQueueSize=\"64\" />", true,
         [](const StorageInitParam& p) {
             EXPECT_EQ(p.getTSFrameQueueSize(), 64);
             EXPECT_EQ(p.getMaxChannelNum(), 0);
             EXPECT_FALSE(p.getKeepSceneFlag());
             EXPECT_FALSE(p.getDataSourceLongConnectFlag());
         }},
    });
}
