// Recording policies and schedules (RecordPolicy, ScheduleRecordPolicy,
// ScheduleRecordParam, RecordMode, RecordQualityParam, RecordState,
// RecordAbility) and manual recording (ManualRecord, ManualRecordParameter,
// ManualRecordPolicy, ManualRecordStatus, ManualSnapshotParameter).

#include <gtest/gtest.h>

#include "ManualRecord.h"
#include "ManualRecordParameter.h"
#include "ManualRecordPolicy.h"
#include "ManualRecordStatus.h"
#include "ManualSnapshotParameter.h"
#include "RecordAbility.h"
#include "RecordMode.h"
#include "RecordPolicy.h"
#include "RecordQualityParam.h"
#include "RecordState.h"
#include "RecordTestSupport.h"
#include "ScheduleRecordParam.h"
#include "ScheduleRecordPolicy.h"

using namespace rt;

namespace {
// Builds one schedule entry from a week day and a start and an end value.
ScheduleTime weekly(int day, int start, int end)
{
    ScheduleTime s;
    s.setWeekDay(day);
    s.setStartTime(start);
    s.setEndTime(end);
    return s;
}

// Snapshot settings with only a duration and a video height set. The height sits inside a nested
// VideoResolution, so a case can tell whether that nested part was kept.
SnapshotParameter snapshots(int duration, int height)
{
    SnapshotParameter p;
    p.setDuration(duration);
    VideoResolution r;
    r.setVideoHeight(height);
    p.setVideoResolution(r);
    return p;
}

// The text a default SnapshotParameter writes, indented one tab as a child: its four numbers, then
// a default VideoResolution child one tab deeper.
const char* const kDefaultSnapshotParameter =
    "\t<SnapshotParameter Duration=\"0\" Quality=\"0\" Interval=\"0\" ShootTimes=\"0\">\n"
    "\t\t<VideoResolution VideoHeight=\"0\" VideoWidth=\"0\" ResolutionName=\"\" />\n"
    "\t</SnapshotParameter>\n";
} // namespace

TEST(RecordPolicies, EdgeCases)
{
    // A built policy records in mode 1; the bare record mode starts at 0.
    EXPECT_EQ(RecordPolicy().getRecordMode(), 1);
    EXPECT_EQ(RecordMode().getRecordMode(), 0);
    // A default policy writes the mode 1 set by its constructor, then an empty ScheduleTimeList,
    // then the default snapshot child.
    runWriteCases<RecordPolicy>({
        {"default: mode 1, an empty schedule, default snapshot settings", [] { return RecordPolicy(); },
         std::string("<RecordPolicy RecordOpenFlag=\"false\" RecordMode=\"1\" DeviceId=\"\" ChannelId=\"0\" "
                     "StreamId=\"0\" SaveDays=\"0\" AudioOpenFlag=\"false\" DiskGroupId=\"0\">\n"
                     "\t<ScheduleTimeList />\n") +
             kDefaultSnapshotParameter + "</RecordPolicy>\n"},
    });
    {
        // The default text is read into a record preset to mode 7, and the text written back must
        // equal the default. That shows RecordMode="1" is taken from the attribute rather than
        // kept.
        RecordPolicy back;
        back.setRecordMode(7);
        ASSERT_TRUE(readInto(written(RecordPolicy()), back));
        EXPECT_EQ(written(back), written(RecordPolicy()));
    }

    // Preset with a device id, two schedule entries and snapshot settings, so each read case shows
    // which of them the reader clears and which it keeps.
    const auto filled = [](RecordPolicy& p) {
        p.setDeviceId("dev");
        p.setScheduleTimeList({weekly(1, 0, 10), weekly(2, 0, 20)});
        p.setSnapshotParameter(snapshots(5, 576));
    };
    runReadCases<RecordPolicy>({
        {"no RecordMode reads 0, no DeviceId empty, no schedule list empties, no snapshot child keeps", filled,
         "<RecordPolicy ChannelId=\"3\" RecordOpenFlag=\"1\" />", true,
         [](const RecordPolicy& p) {
             // A missing RecordMode reads 0, not the constructor's 1, and RecordOpenFlag "1" reads
             // false. The schedule list is emptied, while the missing snapshot child leaves
             // duration 5 and height 576 in place.
             EXPECT_EQ(p.getRecordMode(), 0);
             EXPECT_EQ(p.getDeviceId(), "");
             EXPECT_EQ(p.getChannelId(), 3);
             EXPECT_FALSE(p.getRecordOpenFlag());
             EXPECT_TRUE(p.getScheduleTimeList().empty());
             EXPECT_EQ(p.getSnapshotParameter().getDuration(), 5);
             EXPECT_EQ(p.getSnapshotParameter().getVideoResolution().getVideoHeight(), 576);
         }},
        {"three schedule children of any tags, in order", filled,
         "<RecordPolicy><ScheduleTimeList><ScheduleTime WeekDay=\"3\" /><A WeekDay=\"1\" /><B EndTime=\"9\" />"
         "</ScheduleTimeList><SnapshotParameter Quality=\"2\" /></RecordPolicy>",
         true,
         [](const RecordPolicy& p) {
             // The three schedule children are read in order whatever their tags. The snapshot
             // child with only Quality replaces the preset as a whole, so the duration and the
             // nested height fall to 0.
             ASSERT_EQ(p.getScheduleTimeList().size(), 3u);
             EXPECT_EQ(p.getScheduleTimeList()[0].getWeekDay(), 3);
             EXPECT_EQ(p.getScheduleTimeList()[1].getWeekDay(), 1);
             EXPECT_EQ(p.getScheduleTimeList()[2].getEndTime(), 9);
             EXPECT_EQ(p.getSnapshotParameter().getQuality(), 2);
             EXPECT_EQ(p.getSnapshotParameter().getDuration(), 0);
             EXPECT_EQ(p.getSnapshotParameter().getVideoResolution().getVideoHeight(), 0);
         }},
        {"an element as the protocol entity writes it", filled,
         "<RecordPolicy ChannelId=\"2\" StreamId=\"1\" SaveDays=\"30\" AudioOpenFlag=\"true\" DiskGroupId=\"4\" "
         "RecordType=\"5\"><ScheduleTimeList><ScheduleTimeSegment BeginTime=\"1\" /></ScheduleTimeList>"
         "</RecordPolicy>",
         true,
         [](const RecordPolicy& p) {
             // Attributes the record does not know, such as RecordType, are ignored. A schedule
             // item tagged ScheduleTimeSegment still counts as one entry.
             EXPECT_FALSE(p.getRecordOpenFlag());
             EXPECT_EQ(p.getRecordMode(), 0);
             EXPECT_EQ(p.getDeviceId(), "");
             EXPECT_EQ(p.getSaveDays(), 30);
             EXPECT_TRUE(p.getAudioOpenFlag());
             EXPECT_EQ(p.getDiskGroupId(), 4);
             EXPECT_EQ(p.getScheduleTimeList().size(), 1u);
         }},
    });

    // One-entry schedule shared by the two schedule cases below.
    const auto schedule = [](ScheduleTimeParam& p) { p.setScheduleTimeList({weekly(1, 1, 2)}); };
    runReadCases<ScheduleRecordPolicy>({
        {"no ScheduleTimeParam keeps the schedule",
         [&](ScheduleRecordPolicy& r) {
             ScheduleTimeParam p;
             schedule(p);
             r.setScheduleTimeParam(p);
         },
         "<ScheduleRecordPolicy ScheduleRecordOpen=\"true\" />", true,
         [](const ScheduleRecordPolicy& r) {
             // With no ScheduleTimeParam child the preset one-entry schedule stays, while the
             // ScheduleRecordOpen attribute is read.
             EXPECT_TRUE(r.getScheduleRecordOpen());
             EXPECT_EQ(r.getScheduleTimeParam().getScheduleTimeList().size(), 1u);
         }},
    });
    runReadCases<ScheduleRecordParam>({
        {"a ScheduleTimeParam without its list empties the schedule",
         [&](ScheduleRecordParam& r) {
             ScheduleTimeParam p;
             schedule(p);
             r.setScheduleTimeParam(p);
             r.setEnableRecordAudio(true);
         },
         "<ScheduleRecordParam CameraId=\"2\"><ScheduleTimeParam /></ScheduleRecordParam>", true,
         [](const ScheduleRecordParam& r) {
             // A ScheduleTimeParam child without its list empties the schedule rather than keeping
             // it. The missing EnableRecordAudio reads false over the preset true.
             EXPECT_TRUE(r.getScheduleTimeParam().getScheduleTimeList().empty());
             EXPECT_FALSE(r.getEnableRecordAudio());
             EXPECT_EQ(r.getCameraId(), 2);
         }},
    });

    runReadCases<RecordQualityParam>({
        {"only an audio child: audio replaced, video kept",
         [](RecordQualityParam& r) {
             VideoEncodeQuality v;
             v.setFrameRate(12.5);
             v.setBitRate(2048);
             r.setVideoEncodeQuality(v);
             AudioEncodeQuality a;
             a.setChannels(2);
             r.setAudioEncodeQuality(a);
         },
         "<RecordQualityParam><AudioEncodeQuality FormatTag=\"1\" /></RecordQualityParam>", true,
         [](const RecordQualityParam& r) {
             // Each quality child is read only when present. The video quality has no child and
             // keeps frame rate 12.5 and bit rate 2048, while the audio child replaces the preset
             // audio whole, so channels fall from 2 to 0.
             EXPECT_EQ(r.getVideoEncodeQuality().getFrameRate(), 12.5);
             EXPECT_EQ(r.getVideoEncodeQuality().getBitRate(), 2048);
             EXPECT_EQ(r.getAudioEncodeQuality().getFormatTag(), 1);
             EXPECT_EQ(r.getAudioEncodeQuality().getChannels(), 0);
         }},
    });

    runReadCases<RecordState>({
        {"an element as the protocol entity writes it", [](RecordState& s) { s.setState(3); },
         "<RecordState DeviceId=\"d\"><RecordStateList><RecordState ChannelId=\"1\" State=\"2\" />"
         "</RecordStateList></RecordState>",
         true,
         [](const RecordState& s) {
             // The nested RecordStateList is not read into the outer record. Only DeviceId is
             // taken, and channel id and state come out 0, losing the preset state 3.
             EXPECT_EQ(s.getDeviceId(), "d");
             EXPECT_EQ(s.getChannelId(), 0);
             EXPECT_EQ(s.getState(), 0);
         }},
    });

    // The record ability is a class only: its list is never filled.
    RecordAbility ability;
    // A default record ability reports domain type 5108 and holds no items.
    EXPECT_EQ(ability.getDomainType(), 5108);
    EXPECT_TRUE(ability.getRecordAbilityItems().empty());
}

TEST(ManualRecording, EdgeCases)
{
    runReadCases<ManualRecord>({
        {"only ChannelId: the others 0",
         [](ManualRecord& m) {
             m.setControlType(1);
             m.setDuration(60);
         },
         "<ManualRecord ChannelId=\"2\" />", true,
         [](const ManualRecord& m) {
             // Only ChannelId is given, so the preset control type 1 and duration 60 are reset to
             // 0 along with the status.
             EXPECT_EQ(m.getChannelId(), 2);
             EXPECT_EQ(m.getControlType(), 0);
             EXPECT_EQ(m.getStatus(), 0);
             EXPECT_EQ(m.getDuration(), 0);
         }},
    });

    // Preset with a RecordInfo (channel 4, lock file true) and Locked true, so the cases show
    // which of these a read keeps.
    const auto hasInfo = [](ManualRecordPolicy& p) {
        RecordInfo i;
        i.setChannelId(4);
        i.setLockFile(true);
        p.setRecordInfo(i);
        p.setLocked(true);
    };
    runReadCases<ManualRecordPolicy>({
        {"no RecordInfo keeps it; Locked missing is false", hasInfo, "<ManualRecordPolicy PreTime=\"5\" />", true,
         [](const ManualRecordPolicy& p) {
             // Locked is an attribute and falls to false when missing, while RecordInfo is a child
             // and stays as preset when absent.
             EXPECT_EQ(p.getRecordInfo().getChannelId(), 4);
             EXPECT_FALSE(p.getLocked());
             EXPECT_EQ(p.getPreTime(), 5);
         }},
        {"a RecordInfo child replaces it; Locked TRUE", hasInfo,
         "<ManualRecordPolicy Locked=\"TRUE\"><RecordInfo DeviceId=\"x\" /></ManualRecordPolicy>", true,
         [](const ManualRecordPolicy& p) {
             // The RecordInfo child replaces the preset whole, so channel 4 and lock file true
             // fall back to their defaults. Locked "TRUE" reads true, while in the next case "yes"
             // reads false.
             EXPECT_EQ(p.getRecordInfo().getDeviceId(), "x");
             EXPECT_EQ(p.getRecordInfo().getChannelId(), 0);
             EXPECT_FALSE(p.getRecordInfo().getLockFile());
             EXPECT_TRUE(p.getLocked());
         }},
        {"Locked yes", hasInfo, "<ManualRecordPolicy Locked=\"yes\" />", true,
         [](const ManualRecordPolicy& p) { EXPECT_FALSE(p.getLocked()); }},
    });

    runReadCases<ManualSnapshotParameter>({
        {"no SnapshotParameter keeps the settings, CameraId still set",
         [](ManualSnapshotParameter& m) {
             m.setCameraId(3);
             m.setSnapshotParameter(snapshots(9, 720));
         },
         "<ManualSnapshotParameter />", true,
         [](const ManualSnapshotParameter& m) {
             // CameraId is an attribute and resets to 0 when missing, while the snapshot settings,
             // a child, keep duration 9 and height 720.
             EXPECT_EQ(m.getCameraId(), 0);
             EXPECT_EQ(m.getSnapshotParameter().getDuration(), 9);
             EXPECT_EQ(m.getSnapshotParameter().getVideoResolution().getVideoHeight(), 720);
         }},
    });

    // A default policy carries a default RecordInfo child.
    RecordInfo info;
    ManualRecordPolicy policy;
    const std::string infoText = written(info);
    const std::string policyText = written(policy);
    // rfind from position 0 matches only at the start, so this checks that the text begins with
    // the policy's own start tag and attributes.
    EXPECT_EQ(policyText.rfind("<ManualRecordPolicy Locked=\"false\" PreTime=\"0\" DelayTime=\"0\">\n", 0), 0u);
    // The first line of a default RecordInfo's text, its start tag, must appear one tab in. So a
    // default policy still writes its RecordInfo child.
    EXPECT_NE(policyText.find("\t" + infoText.substr(0, infoText.find('\n') + 1)), std::string::npos);
}
