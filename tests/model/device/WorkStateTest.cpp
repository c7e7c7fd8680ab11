// Device work state: processor and memory statistics and the four statistic
// lists of disks, channels, alarm inputs and alarm outputs.

#include <gtest/gtest.h>

#include "CpuStatistic.h"
#include "DeviceWorkState.h"
#include "MemStatistic.h"
#include "RecordTestSupport.h"

using namespace rt;

TEST(WorkState, EdgeCases)
{
    // Each write case builds a record with its lambda and compares the whole printed text. The
    // percent prints with six decimals, as %f gives, so 37.5 becomes "37.500000". The status 255
    // prints as a number, not as a character.
    runWriteCases<CpuStatistic>({
        {"percent as %f text, status as a number",
         [] {
             CpuStatistic c;
             c.setCpuPercent(37.5f);
             c.setCpuStatus(255);
             return c;
         },
         "<CpuStatistic CpuPercent=\"37.500000\" CpuStatus=\"255\" />\n"},
    });
    // A default DeviceWorkState still prints all six children: the two statistics with their zero
    // figures and the four lists as self-closed elements.
    runWriteCases<DeviceWorkState>({
        {"default: all six children, the four lists empty", [] { return DeviceWorkState(); },
         "<DeviceWorkState>\n"
         "\t<CpuStatistic CpuPercent=\"0.000000\" CpuStatus=\"0\" />\n"
         "\t<MemStatistic MemTotalSize=\"0\" MemFreeSize=\"0\" />\n"
         "\t<DiskStatisticList />\n"
         "\t<VideoChannelStatisticList />\n"
         "\t<AlarmInStatisticList />\n"
         "\t<AlarmOutStatisticList />\n"
         "</DeviceWorkState>\n"},
        {"list items under their class names",
         [] {
             // Only the memory figures, one disk and one alarm output are set. The processor child
             // and the two untouched lists print as in the default case, so setting one child
             // leaves the others as they were.
             DeviceWorkState w;
             MemStatistic m;
             m.setMemTotalSize(512);
             m.setMemFreeSize(128);
             w.setMemStatistic(m);
             DiskStatistic d;
             d.setDiskId(1);
             d.setDiskStatus(2);
             // List items print under their class names, DiskStatistic and AlarmOutStatistic.
             // Unset fields such as DiskTotalSize or LastAlarmTime are written as 0.
             w.setDiskStatisticList({d});
             AlarmOutStatistic o;
             o.setAlarmOutId(4);
             w.setAlarmOutStatisticList({o});
             return w;
         },
         "<DeviceWorkState>\n"
         "\t<CpuStatistic CpuPercent=\"0.000000\" CpuStatus=\"0\" />\n"
         "\t<MemStatistic MemTotalSize=\"512\" MemFreeSize=\"128\" />\n"
         "\t<DiskStatisticList>\n"
         "\t\t<DiskStatistic DiskId=\"1\" DiskTotalSize=\"0\" DiskFreeSize=\"0\" DiskStatus=\"2\" />\n"
         "\t</DiskStatisticList>\n"
         "\t<VideoChannelStatisticList />\n"
         "\t<AlarmInStatisticList />\n"
         "\t<AlarmOutStatisticList>\n"
         "\t\t<AlarmOutStatistic AlarmOutId=\"4\" AlarmOutStatus=\"0\" LastAlarmTime=\"0\" />\n"
         "\t</AlarmOutStatisticList>\n"
         "</DeviceWorkState>\n"},
    });

    // Each read case runs its preparing lambda, reads the text into that record, expects the given
    // success flag and then runs its checks. The prepared values show which fields a read
    // overwrites.
    runReadCases<CpuStatistic>({
        {"status keeps its low 8 bits; a missing percent is 0",
         [](CpuStatistic& c) { c.setCpuPercent(12.5f); }, "<CpuStatistic CpuStatus=\"300\" />", true,
         [](const CpuStatistic& c) {
             // The percent was 12.5 before the read, yet a text without CpuPercent leaves 0. A
             // missing attribute resets its field instead of keeping it.
             EXPECT_EQ(c.getCpuPercent(), 0.0f);
             // 300 does not fit the 8-bit status, so it keeps its low 8 bits: 300 - 256 = 44.
             EXPECT_EQ(c.getCpuStatus(), 44);
         }},
        {"no attributes: 0 and 0",
         [](CpuStatistic& c) {
             c.setCpuPercent(1.0f);
             c.setCpuStatus(9);
         },
         "<CpuStatistic />", true,
         [](const CpuStatistic& c) {
             EXPECT_EQ(c.getCpuPercent(), 0.0f);
             EXPECT_EQ(c.getCpuStatus(), 0);
         }},
        {"percent text read locale-free", {}, "<CpuStatistic CpuPercent=\"99.250000\" CpuStatus=\"-1\" />", true,
         [](const CpuStatistic& c) {
             // "99.250000" must come back as exactly 99.25, whatever decimal mark the locale uses.
             EXPECT_EQ(c.getCpuPercent(), 99.25f);
             // -1 wraps to 255 in the 8-bit status.
             EXPECT_EQ(c.getCpuStatus(), 255);
         }},
    });
    runReadCases<MemStatistic>({
        {"a missing size is 0", [](MemStatistic& m) { m.setMemFreeSize(7); },
         "<MemStatistic MemTotalSize=\"1024\" />", true,
         [](const MemStatistic& m) {
             EXPECT_EQ(m.getMemTotalSize(), 1024);
             // The prepared free size of 7 is reset to 0 because the attribute is absent.
             EXPECT_EQ(m.getMemFreeSize(), 0);
         }},
    });

    // Shared preparation for the work state reads: a nonzero processor child, two disks and one
    // alarm input. Each case can then tell whether a read cleared or kept them.
    const auto loaded = [](DeviceWorkState& w) {
        CpuStatistic c;
        c.setCpuPercent(50.0f);
        c.setCpuStatus(1);
        w.setCpuStatistic(c);
        w.setDiskStatisticList({DiskStatistic(), DiskStatistic()});
        w.setAlarmInStatisticList({AlarmInStatistic()});
    };
    runReadCases<DeviceWorkState>({
        {"missing lists empty theirs, a missing processor child keeps its figures", loaded,
         "<DeviceWorkState><MemStatistic MemTotalSize=\"8\" /></DeviceWorkState>", true,
         [](const DeviceWorkState& w) {
             // The text has no CpuStatistic child, so the prepared 50 and 1 survive. A missing
             // object child keeps its figures, while a missing list is emptied.
             EXPECT_EQ(w.getCpuStatistic().getCpuPercent(), 50.0f);
             EXPECT_EQ(w.getCpuStatistic().getCpuStatus(), 1);
             EXPECT_EQ(w.getMemStatistic().getMemTotalSize(), 8);
             // The two prepared disks and the prepared alarm input are gone because the text has
             // neither list.
             EXPECT_TRUE(w.getDiskStatisticList().empty());
             EXPECT_TRUE(w.getAlarmInStatisticList().empty());
         }},
        {"list children of any tag, in document order; children in any order", loaded,
         "<DeviceWorkState>"
         "<AlarmOutStatisticList><AlarmOutStatistic AlarmOutId=\"6\" AlarmOutStatus=\"257\" />"
         "</AlarmOutStatisticList>"
         "<DiskStatisticList><DiskStatistic DiskId=\"1\" /><Disk DiskId=\"2\" /><X DiskId=\"3\" />"
         "</DiskStatisticList>"
         "<VideoChannelStatisticList><VideoChannelStatistic CameraId=\"5\" BitRate=\"2048\" />"
         "</VideoChannelStatisticList>"
         "<CpuStatistic CpuPercent=\"3.5\" /></DeviceWorkState>",
         true,
         [](const DeviceWorkState& w) {
             // Here CpuStatistic comes last and has no CpuStatus, so the status reads 0 instead of
             // the prepared 1. The children's order in the text does not matter.
             EXPECT_EQ(w.getCpuStatistic().getCpuPercent(), 3.5f);
             EXPECT_EQ(w.getCpuStatistic().getCpuStatus(), 0);
             // Items tagged DiskStatistic, Disk and X all count. Their ids 1, 2 and 3 come back in
             // document order.
             ASSERT_EQ(w.getDiskStatisticList().size(), 3u);
             for (int i = 0; i < 3; ++i)
                 EXPECT_EQ(w.getDiskStatisticList()[i].getDiskId(), i + 1);
             ASSERT_EQ(w.getVideoChannelStatisticList().size(), 1u);
             EXPECT_EQ(w.getVideoChannelStatisticList()[0].getBitRate(), 2048);
             // The text has no alarm-input list, so the prepared item is dropped.
             EXPECT_TRUE(w.getAlarmInStatisticList().empty());
             ASSERT_EQ(w.getAlarmOutStatisticList().size(), 1u);
             // The alarm-out status keeps its low 8 bits: 257 - 256 = 1.
             EXPECT_EQ(w.getAlarmOutStatisticList()[0].getAlarmOutStatus(), 1);
         }},
    });

    // A copy shares nothing and keeps its own type id.
    DeviceWorkState source;
    loaded(source);
    DeviceWorkState copy(source);
    // The copy reports the same type id, 122, as a default DeviceWorkState.
    EXPECT_EQ(copy.getDomainType(), 122);
    // Identical printed text shows that every child and list item was copied.
    EXPECT_EQ(written(copy), written(source));
    copy.setDiskStatisticList({});
    // Clearing the copy's disks leaves the source's two in place, so the two records do not share
    // their lists.
    EXPECT_EQ(source.getDiskStatisticList().size(), 2u);
}
