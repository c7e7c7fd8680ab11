// Snapshot settings (SnapshotParameter, SnapshotParam, SnapshotParamEX,
// SnapshotStorageParam, SnapshotTriggerParameter, SnapShotConfig,
// RemoteSnapshotParam) and snapshot files and queries (SnapshotFile,
// SnapshotQueryCondition, SnapshotQueryInfo, SnapshotQueryResult).

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "RecordAreaTestSupport.h"
#include "RecordTestSupport.h"
#include "RemoteSnapshotParam.h"
#include "SnapShotConfig.h"
#include "SnapshotParam.h"
#include "SnapshotParamEX.h"
#include "SnapshotParameter.h"
#include "SnapshotQueryCondition.h"
#include "SnapshotQueryInfo.h"
#include "SnapshotQueryResult.h"
#include "SnapshotTriggerParameter.h"

using namespace rt;

// Covers defaults on write, partial bodies on read, and the parsing rules for lists, flags and
// numbers in the snapshot setting records.
TEST(SnapshotSettings, EdgeCases)
{
    // Alarm inputs are a value list: "<AlarmInIdList><AlarmInId AlarmInId=.../>".
    runWriteCases<SnapshotTriggerParameter>({
        {"camera 2, flash off, inputs 1 and 4",
         [] {
             // Only the camera and the two inputs are set; the expected text shows every other
             // attribute at 0 or false.
             SnapshotTriggerParameter p;
             p.setCameraId(2);
             p.setAlarmInIdList({1, 4});
             return p;
         },
         "<SnapshotTriggerParameter CameraId=\"2\" Quality=\"0\" PicNumber=\"0\" TriggerDelay=\"0\" "
         "SnapshotInterval=\"0\" Gain=\"0\" ShutterTime=\"0\" ExposalDelay=\"0\" SparkFlag=\"false\" "
         "SparkState=\"0\" SparkIOId=\"0\" SparkReloadTime=\"0\" SparkDuration=\"0\" SparkType=\"0\" "
         "SparkDelay=\"0\">\n"
         "\t<AlarmInIdList>\n\t\t<AlarmInId AlarmInId=\"1\" />\n\t\t<AlarmInId AlarmInId=\"4\" />\n"
         "\t</AlarmInIdList>\n</SnapshotTriggerParameter>\n"},
    });
    {
        // A default object still writes the list child, as a self-closing "<AlarmInIdList />"
        // directly before the closing tag.
        const std::string text = written(SnapshotTriggerParameter());
        EXPECT_NE(text.find(">\n\t<AlarmInIdList />\n</SnapshotTriggerParameter>\n"), std::string::npos) << text;
    }
    // The list is seeded with {7, 8} before each read, so each case can tell whether the read
    // kept, emptied or replaced the list.
    const auto inputs = [](SnapshotTriggerParameter& p) { p.setAlarmInIdList({7, 8}); };
    // Only items tagged AlarmInId count. With none, the old list stays. With tagged items that all
    // lack the attribute, the list becomes empty. "12ab" reads as its leading digits, 12.
    runReadCases<SnapshotTriggerParameter>({
        {"no AlarmInId items keep the list", inputs,
         "<SnapshotTriggerParameter><AlarmInIdList><Other AlarmInId=\"1\" /></AlarmInIdList>"
         "</SnapshotTriggerParameter>",
         true,
         [](const SnapshotTriggerParameter& p) { EXPECT_EQ(p.getAlarmInIdList(), (std::vector<int32_t>{7, 8})); }},
        {"items that all lack the attribute empty it", inputs,
         "<SnapshotTriggerParameter><AlarmInIdList><AlarmInId /></AlarmInIdList></SnapshotTriggerParameter>", true,
         [](const SnapshotTriggerParameter& p) { EXPECT_TRUE(p.getAlarmInIdList().empty()); }},
        {"12 followed by letters", inputs,
         "<SnapshotTriggerParameter SparkFlag=\"TRUE\"><AlarmInIdList><AlarmInId AlarmInId=\"12ab\" />"
         "</AlarmInIdList></SnapshotTriggerParameter>",
         true,
         [](const SnapshotTriggerParameter& p) {
             EXPECT_EQ(p.getAlarmInIdList(), std::vector<int32_t>{12});
             // SparkFlag="TRUE" reads as true, so the flag parse ignores letter case.
             EXPECT_TRUE(p.getSparkFlag());
         }},
    });

    // Attributes and children are handled differently here: a missing attribute resets to 0, but a
    // missing child leaves the seeded value.
    runReadCases<SnapshotParameter>({
        {"no resolution child keeps it; missing numbers 0",
         [](SnapshotParameter& p) {
             // Only the width and the name are seeded; the read must leave both as they were.
             VideoResolution r;
             r.setVideoWidth(1280);
             r.setResolutionName("720p");
             p.setVideoResolution(r);
             p.setShootTimes(3);
         },
         "<SnapshotParameter Quality=\"80\" />", true,
         [](const SnapshotParameter& p) {
             EXPECT_EQ(p.getVideoResolution().getVideoWidth(), 1280);
             EXPECT_EQ(p.getVideoResolution().getResolutionName(), "720p");
             EXPECT_EQ(p.getQuality(), 80);
             EXPECT_EQ(p.getShootTimes(), 0);
         }},
    });

    // Unlike SnapshotParameter's child, a missing list child here empties the list (two seeded
    // items become none). Items of any tag, such as <Server>, are read as storage parameters.
    runReadCases<SnapshotParamEX>({
        {"no list child empties it",
         [](SnapshotParamEX& p) { p.setSnapshotStorageParamList(std::vector<SnapshotStorageParam>(2)); },
         "<SnapshotParamEX />", true,
         [](const SnapshotParamEX& p) { EXPECT_TRUE(p.getSnapshotStorageParamList().empty()); }},
        {"items of any tag", {},
         "<SnapshotParamEX><SnapshotStorageParamList><Server ServerType=\"1\" ServerAddress=\"ftp://10.0.0.2\" />"
         "</SnapshotStorageParamList></SnapshotParamEX>",
         true,
         [](const SnapshotParamEX& p) {
             ASSERT_EQ(p.getSnapshotStorageParamList().size(), 1u);
             EXPECT_EQ(p.getSnapshotStorageParamList()[0].getServerAddress(), "ftp://10.0.0.2");
         }},
    });

    // A missing attribute resets the seeded stream id 2 to 0.
    runReadCases<SnapShotConfig>({
        {"no attributes", [](SnapShotConfig& c) { c.setSnapShotStreamId(2); }, "<SnapShotConfig />", true,
         [](const SnapShotConfig& c) { EXPECT_EQ(c.getSnapShotStreamId(), 0); }},
    });
    // Attribute names are matched with letter case, so CameraId="4" does not set CameraID, and
    // every field resets to 0.
    runReadCases<RemoteSnapshotParam>({
        {"no attributes; CameraId is not CameraID",
         [](RemoteSnapshotParam& p) {
             p.setCameraID(1);
             p.setQuality(2);
             p.setPhotoFormat(3);
         },
         "<RemoteSnapshotParam CameraId=\"4\" />", true,
         [](const RemoteSnapshotParam& p) {
             EXPECT_EQ(p.getCameraID(), 0);
             EXPECT_EQ(p.getQuality(), 0);
             EXPECT_EQ(p.getPhotoFormat(), 0);
         }},
    });
    // "True" in mixed case reads as true, the same as "TRUE" above.
    runReadCases<SnapshotParam>({
        {"flag and numbers", {}, "<SnapshotParam ChannelId=\"1\" SnapshotEnableFlag=\"True\" PhotoFormat=\"2\" />",
         true,
         [](const SnapshotParam& p) {
             EXPECT_TRUE(p.getSnapshotEnableFlag());
             EXPECT_EQ(p.getPhotoFormat(), 2);
         }},
    });

    // Assignment keeps the target's type id.
    SnapshotParam target;
    // Assignment copies the fields (Quality 5) and the type id stays 322.
    SnapshotParam source;
    source.setQuality(5);
    target = source;
    EXPECT_EQ(target.getDomainType(), 322);
    EXPECT_EQ(target.getQuality(), 5);
}

// Covers 64-bit times on write and read, partial reads of queries, and list handling in the
// snapshot query and file records.
TEST(SnapshotQueries, EdgeCases)
{
    // The number times are 64-bit and travel as their full decimal value.
    runWriteCases<SnapshotQueryResult>({
        {"one locked picture of camera 3",
         [] {
             // SnapshotFileTime 2^32 + 5 = 4294967301 must be written in full; if it were cut to
             // 32 bits, it would come out as 5.
             SnapshotFile f;
             f.setCameraId(3);
             f.setSnapshotFileTime((std::int64_t{1} << 32) + 5);
             f.setSnapshotFileName("a.jpg");
             f.setLockFlag(true);
             SnapshotQueryResult r;
             r.setSnapshotFileList({f});
             // The unset calendar child is still written, as kZeroTime, inside the file.
             return r;
         },
         "<SnapshotQueryResult>\n\t<SnapshotFileList>\n"
         "\t\t<SnapshotFile DeviceId=\"\" DeviceIp=\"\" CameraId=\"3\" SnapshotFileTime=\"4294967301\" "
         "SnapshotFileLength=\"0\" SnapshotPolicyType=\"0\" SnapshotFileName=\"a.jpg\" LockFlag=\"true\">\n"
         "\t\t\t<StructSnapshotFileTime " + kZeroTime + " />\n"
         "\t\t</SnapshotFile>\n\t</SnapshotFileList>\n</SnapshotQueryResult>\n"},
        {"no files: an empty list child", [] { return SnapshotQueryResult(); },
         "<SnapshotQueryResult>\n\t<SnapshotFileList />\n</SnapshotQueryResult>\n"},
    });
    // 2^31 = 2147483648 is one above the 32-bit maximum, and -5 checks that the sign is written.
    runWriteCases<SnapshotQueryCondition>({
        {"a window from 2^31 to -5",
         [] {
             SnapshotQueryCondition c;
             c.setQueryBeginTime(std::int64_t{1} << 31);
             c.setQueryEndTime(-5);
             return c;
         },
         "<SnapshotQueryCondition DeviceId=\"\" DeviceIp=\"\" CameraId=\"0\" QueryBeginTime=\"2147483648\" "
         "QueryEndTime=\"-5\" SnapshotType=\"0\" LockFlag=\"false\">\n"
         "\t<StructQueryBeginTime " + kZeroTime + " />\n\t<StructQueryEndTime " + kZeroTime + " />\n"
         "</SnapshotQueryCondition>\n"},
    });

    // Reads the 2^32 + 5 text back to the same 64-bit value.
    runReadCases<SnapshotFile>({
        {"2^32 + 5 reads back", {}, "<SnapshotFile SnapshotFileTime=\"4294967301\" />", true,
         [](const SnapshotFile& f) { EXPECT_EQ(f.getSnapshotFileTime(), (std::int64_t{1} << 32) + 5); }},
    });
    // The end is seeded as calendar hour 9 and number 99. The body has no end child and no end
    // attribute, so the calendar end stays at hour 9 while the number end resets to 0. This is the
    // same split between children and attributes as in SnapshotParameter.
    runReadCases<SnapshotQueryCondition>({
        {"the window's texts read back; no calendar end keeps it, no number end reads 0",
         [](SnapshotQueryCondition& c) {
             c.setStructQueryEndTime(calendar(2014, 3, 1, 9));
             c.setQueryEndTime(99);
         },
         "<SnapshotQueryCondition QueryBeginTime=\"2147483648\"><StructQueryBeginTime Hour=\"8\" />"
         "</SnapshotQueryCondition>",
         true,
         [](const SnapshotQueryCondition& c) {
             EXPECT_EQ(c.getQueryBeginTime(), std::int64_t{1} << 31);
             EXPECT_EQ(c.getStructQueryBeginTime().getHour(), 8);
             EXPECT_EQ(c.getQueryEndTime(), 0);
             EXPECT_EQ(c.getStructQueryEndTime().getHour(), 9);
         }},
        {"-5", {}, "<SnapshotQueryCondition QueryEndTime=\"-5\" />", true,
         [](const SnapshotQueryCondition& c) { EXPECT_EQ(c.getQueryEndTime(), -5); }},
    });

    // Seeds the criteria with channel 6 and major type 2, so the cases can tell keeping from
    // replacing.
    const auto criteria = [](SnapshotQueryInfo& s) {
        QueryInfo q;
        q.setChannelId(6);
        q.setMajorType(2);
        s.setQueryInfo(q);
    };
    // A present QueryInfo child replaces the whole criteria object, so MajorType, which is absent
    // from the child, becomes 0 rather than the seeded 2.
    runReadCases<SnapshotQueryInfo>({
        {"no QueryInfo child keeps the criteria", criteria, "<SnapshotQueryInfo CameraId=\"1\" />", true,
         [](const SnapshotQueryInfo& s) {
             EXPECT_EQ(s.getQueryInfo().getChannelId(), 6);
             EXPECT_EQ(s.getCameraId(), 1);
         }},
        {"a QueryInfo child replaces them as a whole", criteria,
         "<SnapshotQueryInfo><QueryInfo ChannelId=\"2\" /></SnapshotQueryInfo>", true,
         [](const SnapshotQueryInfo& s) {
             EXPECT_EQ(s.getQueryInfo().getChannelId(), 2);
             EXPECT_EQ(s.getQueryInfo().getMajorType(), 0);
         }},
    });

    // A missing list child empties the two seeded files. Children of any tag are read as files, so
    // <Picture> and <X> give two items.
    runReadCases<SnapshotQueryResult>({
        {"no list child empties the list", [](SnapshotQueryResult& r) { r.setSnapshotFileList(std::vector<SnapshotFile>(2)); },
         "<SnapshotQueryResult />", true,
         [](const SnapshotQueryResult& r) { EXPECT_TRUE(r.getSnapshotFileList().empty()); }},
        {"children of another tag are files", {},
         "<SnapshotQueryResult><SnapshotFileList><Picture CameraId=\"4\" /><X /></SnapshotFileList>"
         "</SnapshotQueryResult>",
         true,
         [](const SnapshotQueryResult& r) {
             ASSERT_EQ(r.getSnapshotFileList().size(), 2u);
             EXPECT_EQ(r.getSnapshotFileList()[0].getCameraId(), 4);
         }},
    });

    // A default query: its attributes, then default criteria.
    const std::string text = written(SnapshotQueryInfo());
    // rfind with position 0 can only match at index 0, so this is a prefix check: the attributes
    // come first, followed directly by a default QueryInfo child.
    EXPECT_EQ(text.rfind("<SnapshotQueryInfo CameraId=\"0\" DeviceId=\"\" DeviceIp=\"\" SnapshotType=\"0\" "
                         "LockFlag=\"false\">\n\t<QueryInfo RecordMode=\"0\" ",
                         0),
              0u)
        << text;

    // Assignment copies the time -1 and the type id stays 321.
    SnapshotFile target;
    SnapshotFile source;
    source.setSnapshotFileTime(-1);
    target = source;
    EXPECT_EQ(target.getDomainType(), 321);
    EXPECT_EQ(target.getSnapshotFileTime(), -1);
}
