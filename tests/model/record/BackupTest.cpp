// Backup tasks (BackupTask, RecordBackupCondition, RecordBackupParam,
// BackupSettingParameter), backup devices (BackupDeviceInfo,
// BackupDeviceName) and backup requests (BackupReq, BackupTaskQueryReq,
// BackupStateQueryReq, TaskId, Percent, RecordChannelReq).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BackupDeviceInfo.h"
#include "BackupDeviceName.h"
#include "BackupReq.h"
#include "BackupSettingParameter.h"
#include "BackupStateQueryReq.h"
#include "BackupTask.h"
#include "BackupTaskQueryReq.h"
#include "DomainVectorContainer.h"
#include "Percent.h"
#include "RecordBackupParam.h"
#include "RecordChannelReq.h"
#include "RecordTestSupport.h"
#include "TaskId.h"

using namespace rt;

namespace {
// Checks XML reading and writing of backup tasks, backup devices and backup requests, mostly for
// what happens when the text leaves out attributes, child elements or list items. Small builders
// make schedule segments, backup conditions, partitions and channels that fill records before a
// read or a write. Read cases pre-fill a record, read a text into it and check which fields are
// kept, reset or replaced; some also compare the messages printed during the read. Write cases
// compare the whole produced text, and a few checks read written text back or copy a record and
// then change the copy.
ScheduleTimeSegment segment(int begin, int end)
{
    ScheduleTimeSegment s;
    s.setBeginTime(begin);
    s.setEndTime(end);
    return s;
}

RecordBackupCondition condition(const char* device, std::vector<ScheduleTimeSegment> segments)
{
    RecordBackupCondition c;
    c.setDeviceId(device);
    // Camera id 2 is non-zero, so a reset to 0 after a read is visible.
    c.setCameraId(2);
    c.setBackupTimeSegmentList(std::move(segments));
    return c;
}

PartionalDevice partition(const char* name, int total)
{
    PartionalDevice p;
    p.setPartionalDeviceName(name);
    p.setTotalSpace(total);
    return p;
}

ChannelInfo channel(int id, const char* name)
{
    ChannelInfo c;
    c.setLocalChannelID(id);
    c.setChannelName(name);
    return c;
}
} // namespace

TEST(BackupTasks, EdgeCases)
{
    // The device port is an unsigned 16-bit number.
    runWriteCases<BackupTask>({
        {"task 7 to port 80 of a user's device",
         [] {
             // Every attribute is written even at its default, and an empty condition still
             // produces a condition child holding a self-closing segment list.
             BackupTask t;
             t.setTaskId(7);
             t.setDevicePort(80);
             t.setUserName("admin");
             return t;
         },
         "<BackupTask TaskId=\"7\" BackupDiskId=\"0\" CreateTime=\"0\" Type=\"0\" DiskType=\"0\" SubDirType=\"0\" "
         "FileSize=\"0\" UserName=\"admin\" PassWord=\"\" DeviceId=\"\" DeviceIp=\"\" DevicePort=\"80\" "
         "CameraId=\"0\" CommonFile=\"false\" BackupUserName=\"\" Finish=\"false\" BackupFileType=\"0\" "
         "BackupPath=\"\" BackupPathMode=\"0\">\n"
         "\t<RecordBackupCondition DeviceId=\"\" DeviceIp=\"\" CameraId=\"0\">\n"
         "\t\t<BackupTimeSegmentList />\n\t</RecordBackupCondition>\n</BackupTask>\n"},
    });

    // Puts non-default values in every field the read cases look at, so each check shows whether
    // the read kept the value or reset it.
    const auto holds = [](BackupTask& t) {
        t.setRecordBackupCondition(condition("dev", {segment(1, 2), segment(3, 4)}));
        t.setPassWord("p");
        t.setFinish(true);
        t.setDevicePort(554);
    };
    runReadCases<BackupTask>({
        {"no condition child keeps the condition; missing attributes reset", holds, "<BackupTask TaskId=\"3\" />",
         true,
         [](const BackupTask& t) {
             // With no RecordBackupCondition child, the condition, its device and both segments
             // survive, yet every absent attribute of the task itself, such as PassWord, Finish
             // and DevicePort, goes back to its default.
             EXPECT_EQ(t.getRecordBackupCondition().getDeviceId(), "dev");
             EXPECT_EQ(t.getRecordBackupCondition().getBackupTimeSegmentList().size(), 2u);
             EXPECT_EQ(t.getTaskId(), 3);
             EXPECT_EQ(t.getPassWord(), "");
             EXPECT_FALSE(t.getFinish());
             EXPECT_EQ(t.getDevicePort(), 0);
         }},
        {"a condition child without segments replaces the whole condition", holds,
         "<BackupTask DevicePort=\"70000\"><RecordBackupCondition DeviceIp=\"10.0.0.1\" /></BackupTask>", true,
         [](const BackupTask& t) {
             // When a condition child is present, DeviceId and CameraId fall back to their
             // defaults and the held segments are gone, so the child's content replaces the held
             // condition instead of merging with it.
             EXPECT_EQ(t.getRecordBackupCondition().getDeviceId(), "");
             EXPECT_EQ(t.getRecordBackupCondition().getDeviceIp(), "10.0.0.1");
             EXPECT_EQ(t.getRecordBackupCondition().getCameraId(), 0);
             EXPECT_TRUE(t.getRecordBackupCondition().getBackupTimeSegmentList().empty());
             // The port keeps only its low 16 bits: 70000 minus 65536 gives 4464.
             EXPECT_EQ(t.getDevicePort(), 4464);
         }},
        {"port -1", {}, "<BackupTask DevicePort=\"-1\" />", true,
         [](const BackupTask& t) {
             // -1 wraps to the largest 16-bit value, 65535, and is written back in that form
             // rather than as -1.
             EXPECT_EQ(t.getDevicePort(), 65535);
             EXPECT_NE(written(t).find(" DevicePort=\"65535\" "), std::string::npos);
         }},
    });

    // Unlike a task's missing condition child, which keeps the held condition, a missing segment
    // list empties the list.
    runReadCases<RecordBackupCondition>({
        {"no segment list empties it", [](RecordBackupCondition& c) { c = condition("d", {segment(1, 2)}); },
         "<RecordBackupCondition />", true,
         [](const RecordBackupCondition& c) { EXPECT_TRUE(c.getBackupTimeSegmentList().empty()); }},
        {"an empty child is one segment; only the first list", {},
         "<RecordBackupCondition><BackupTimeSegmentList><X /></BackupTimeSegmentList>"
         "<BackupTimeSegmentList><ScheduleTimeSegment /><ScheduleTimeSegment /></BackupTimeSegmentList>"
         "</RecordBackupCondition>",
         true,
         [](const RecordBackupCondition& c) {
             // The X child has no attributes yet still adds one segment with both times 0, and the
             // second BackupTimeSegmentList with its two items is ignored.
             ASSERT_EQ(c.getBackupTimeSegmentList().size(), 1u);
             EXPECT_EQ(c.getBackupTimeSegmentList()[0].getBeginTime(), 0);
             EXPECT_EQ(c.getBackupTimeSegmentList()[0].getEndTime(), 0);
         }},
    });

    // Holds a directory with disk 3 and path /rec, so the cases can tell a kept directory from a
    // replaced one.
    const auto inDirectory = [](RecordBackupParam& p) {
        RecordDirInfo d;
        d.setDiskID(3);
        d.setPath("/rec");
        p.setRecordDirInfo(d);
    };
    runReadCases<RecordBackupParam>({
        {"no directory child keeps it", inDirectory, "<RecordBackupParam FileSize=\"9\" />", true,
         [](const RecordBackupParam& p) {
             EXPECT_EQ(p.getRecordDirInfo().getPath(), "/rec");
             EXPECT_EQ(p.getFileSize(), 9);
         }},
        {"a directory child replaces it as a whole", inDirectory,
         "<RecordBackupParam><RecordDirInfo DiskID=\"4\" /></RecordBackupParam>", true,
         [](const RecordBackupParam& p) {
             // The path was not in the text and comes back empty, so the child replaced the whole
             // directory instead of updating DiskID alone.
             EXPECT_EQ(p.getRecordDirInfo().getDiskID(), 4);
             EXPECT_EQ(p.getRecordDirInfo().getPath(), "");
         }},
    });

    // A missing RecordFileSize prints nothing, unlike the two disk fields, and still resets to 0.
    runReadCases<BackupSettingParameter>({
        {"no disk path nor id: two messages, path first, and success",
         [](BackupSettingParameter& p) {
             p.setUsingDiskPath("/mnt");
             p.setUsingDiskId(2);
         },
         "<BackupSettingParameter RecordFileSize=\"5\" />", true,
         [](const BackupSettingParameter& p) {
             // The two absent attributes each print a message, the path's before the id's, yet the
             // read still succeeds and both fields are reset.
             EXPECT_EQ(p.getUsingDiskPath(), "");
             EXPECT_EQ(p.getUsingDiskId(), 0);
             EXPECT_EQ(p.getRecordFileSize(), 5);
         },
         "getProperty get UsingDiskPath failed \ngetProperty get UsingDiskId failed \n"},
        {"no RecordFileSize: silent", [](BackupSettingParameter& p) { p.setRecordFileSize(5); },
         "<BackupSettingParameter UsingDiskPath=\"/mnt\" UsingDiskId=\"1\" />", true,
         [](const BackupSettingParameter& p) { EXPECT_EQ(p.getRecordFileSize(), 0); }},
    });

    // Two tasks, each with its own condition.
    DomainVectorContainer<BackupTask> tasks;
    // Each task's condition comes from its own child: task 1's condition has no segments, and task
    // 2's holds the single segment with BeginTime 5.
    ASSERT_TRUE(virtualRead<BackupTask>(
        "<BackupTaskList><BackupTask TaskId=\"1\"><RecordBackupCondition DeviceId=\"a\" /></BackupTask>"
        "<BackupTask TaskId=\"2\"><RecordBackupCondition DeviceId=\"b\"><BackupTimeSegmentList>"
        "<ScheduleTimeSegment BeginTime=\"5\" /></BackupTimeSegmentList></RecordBackupCondition></BackupTask>"
        "</BackupTaskList>",
        tasks));
    ASSERT_EQ(tasks.domainList().size(), 2u);
    EXPECT_EQ(tasks.domainList()[0].getRecordBackupCondition().getDeviceId(), "a");
    EXPECT_TRUE(tasks.domainList()[0].getRecordBackupCondition().getBackupTimeSegmentList().empty());
    EXPECT_EQ(tasks.domainList()[1].getRecordBackupCondition().getBackupTimeSegmentList().at(0).getBeginTime(), 5);

    BackupTask task;
    task.setRecordBackupCondition(condition("x", {segment(1, 2)}));
    // After the copy gets a new condition, the original keeps device x and its one segment, so the
    // copy holds a condition of its own.
    BackupTask copy(task);
    copy.setRecordBackupCondition(condition("y", {}));
    EXPECT_EQ(task.getRecordBackupCondition().getDeviceId(), "x");
    EXPECT_EQ(task.getRecordBackupCondition().getBackupTimeSegmentList().size(), 1u);
}

TEST(BackupDevices, EdgeCases)
{
    runReadCases<BackupDeviceInfo>({
        {"no partition list leaves none; missing name and total reset",
         [](BackupDeviceInfo& d) {
             d.setPartionalDeviceList({partition("sdb1", 1)});
             d.setBackupDeviceName("usb");
             d.setBackupDeviceTotalSpace(100);
         },
         "<BackupDeviceInfo BackupDeviceType=\"2\" />", true,
         [](const BackupDeviceInfo& d) {
             // The read clears the partition list and resets the name and total even though the
             // text mentions none of them, so an absent list is not kept here.
             EXPECT_TRUE(d.getPartionalDeviceList().empty());
             EXPECT_EQ(d.getBackupDeviceName(), "");
             EXPECT_EQ(d.getBackupDeviceTotalSpace(), 0);
             EXPECT_EQ(d.getBackupDeviceType(), 2);
         }},
        {"partitions of any tag, only the first list, a child of other case not found", {},
         "<BackupDeviceInfo><partionalDeviceList><PartionalDevice /></partionalDeviceList>"
         "<PartionalDeviceList><Part PartionalDeviceName=\"a\" /><PartionalDevice /></PartionalDeviceList>"
         "<PartionalDeviceList><PartionalDevice /></PartionalDeviceList>"
         "<BackupDeviceName Name=\"child\" /></BackupDeviceInfo>",
         true,
         [](const BackupDeviceInfo& d) {
             // The lower-case partionalDeviceList is skipped, so tag matching is case-sensitive.
             // The first PartionalDeviceList supplies both items, including the one tagged Part,
             // and the third list is ignored.
             ASSERT_EQ(d.getPartionalDeviceList().size(), 2u);
             EXPECT_EQ(d.getPartionalDeviceList()[0].getPartionalDeviceName(), "a");
             EXPECT_EQ(d.getPartionalDeviceList()[1].getRootPath(), "");
             EXPECT_EQ(d.getPartionalDeviceList()[1].getTotalSpace(), 0);
             EXPECT_EQ(d.getBackupDeviceName(), "");  // an attribute, never a child
         }},
    });

    BackupDeviceInfo none;
    // A device with no partitions still writes a self-closing PartionalDeviceList element.
    EXPECT_NE(written(none).find("\t<PartionalDeviceList />\n"), std::string::npos);
    BackupDeviceInfo device;
    device.setBackupDeviceName("usb0");
    device.setPartionalDeviceList({partition("sdb1", 10), partition("sdb2", 20)});
    BackupDeviceInfo back;
    // Writing, reading back and writing again gives the same text, with both partitions and their
    // totals.
    ASSERT_TRUE(readInto(written(device), back));
    EXPECT_EQ(written(back), written(device));
    ASSERT_EQ(back.getPartionalDeviceList().size(), 2u);
    EXPECT_EQ(back.getPartionalDeviceList()[1].getTotalSpace(), 20);
    // Emptying the copy's partitions must leave the original's two in place.
    BackupDeviceInfo copy(device);
    copy.setPartionalDeviceList({});
    EXPECT_EQ(device.getPartionalDeviceList().size(), 2u);

    // A missing Name resets to the empty text.
    runReadCases<BackupDeviceName>({
        {"no Name", [](BackupDeviceName& n) { n.setName("x"); }, "<BackupDeviceName />", true,
         [](const BackupDeviceName& n) { EXPECT_EQ(n.getName(), ""); }},
    });
}

TEST(BackupRequests, EdgeCases)
{
    // The channels travel under "ChannelInfolist", lower-case l.
    runWriteCases<RecordChannelReq>({
        {"no channels", [] { return RecordChannelReq(); },
         "<RecordChannelReq BeginDate=\"\" RecordChannelType=\"0\">\n\t<ChannelInfolist />\n</RecordChannelReq>\n"},
        {"two channels",
         [] {
             // Each channel is written with all five of its attributes, defaults included, inside
             // the list element.
             RecordChannelReq r;
             r.setBeginDate("2014-03-01");
             r.setChannelInfolist({channel(1, "gate"), channel(2, "hall")});
             r.setRecordChannelType(1);
             return r;
         },
         "<RecordChannelReq BeginDate=\"2014-03-01\" RecordChannelType=\"1\">\n\t<ChannelInfolist>\n"
         "\t\t<ChannelInfo LocalChannelID=\"1\" State=\"0\" ChannelName=\"gate\" DeviceID=\"\" DeviceType=\"0\" />\n"
         "\t\t<ChannelInfo LocalChannelID=\"2\" State=\"0\" ChannelName=\"hall\" DeviceID=\"\" DeviceType=\"0\" />\n"
         "\t</ChannelInfolist>\n</RecordChannelReq>\n"},
    });
    // Holds one channel and a BeginDate, so the read cases can show both being cleared or
    // replaced.
    const auto holds = [](RecordChannelReq& r) {
        r.setChannelInfolist({channel(9, "x")});
        r.setBeginDate("2014");
    };
    runReadCases<RecordChannelReq>({
        {"channels under ChannelInfoList are not read; no BeginDate empties it", holds,
         "<RecordChannelReq><ChannelInfoList><ChannelInfo LocalChannelID=\"1\" /></ChannelInfoList></RecordChannelReq>",
         true,
         [](const RecordChannelReq& r) {
             // The list under ChannelInfoList, with a capital L, is not the one read, so the held
             // channel is dropped and nothing replaces it.
             EXPECT_TRUE(r.getChannelInfolist().empty());
             EXPECT_EQ(r.getBeginDate(), "");
         }},
        {"channels of any tag, only the first list", holds,
         "<RecordChannelReq><ChannelInfolist><Ch LocalChannelID=\"3\" /><ChannelInfo DeviceID=\"d\" />"
         "</ChannelInfolist><ChannelInfolist><ChannelInfo /></ChannelInfolist></RecordChannelReq>",
         true,
         [](const RecordChannelReq& r) {
             // The Ch item counts like a ChannelInfo item, and the second ChannelInfolist is
             // ignored.
             ASSERT_EQ(r.getChannelInfolist().size(), 2u);
             EXPECT_EQ(r.getChannelInfolist()[0].getLocalChannelID(), 3);
             EXPECT_EQ(r.getChannelInfolist()[1].getDeviceID(), "d");
         }},
    });
    {
        RecordChannelReq empty;
        // The written text of an empty request reads back without failing and without adding a
        // channel.
        ASSERT_TRUE(readInto(written(RecordChannelReq()), empty));
        EXPECT_TRUE(empty.getChannelInfolist().empty());
    }

    runReadCases<BackupReq>({
        {"no attributes",
         [](BackupReq& r) {
             r.setBackupTaskId(4);
             r.setCtrlType(1);
         },
         "<BackupReq />", true,
         [](const BackupReq& r) {
             // Both absent attributes reset to 0.
             EXPECT_EQ(r.getBackupTaskId(), 0);
             EXPECT_EQ(r.getCtrlType(), 0);
         }},
    });

    BackupTaskQueryReq tasks;
    tasks.setBackupTaskId(3);
    tasks.setQueryType(1);
    BackupStateQueryReq state;
    state.setBackupTaskId(3);
    state.setQueryType(1);
    // The two query types hold the same fields but carry different domain type ids.
    EXPECT_EQ(tasks.getDomainType(), 5045);
    EXPECT_EQ(state.getDomainType(), 5046);
    // Given the same root tag, Q, both request kinds write identical text, so their default output
    // differs only in the root tag, which for BackupStateQueryReq is its class name.
    EXPECT_EQ(written(tasks, "Q"), written(state, "Q"));
    EXPECT_EQ(written(state), "<BackupStateQueryReq BackupTaskId=\"3\" QueryType=\"1\" />\n");

    // A percentage is not clamped.
    for (int value : {150, -1}) {
        // 150 and -1 lie outside 0 to 100, yet both survive the setter and a write-and-read round
        // trip unchanged.
        Percent p;
        p.setPercent(value);
        EXPECT_EQ(p.getPercent(), value);
        Percent back;
        ASSERT_TRUE(readInto(written(p), back));
        EXPECT_EQ(back.getPercent(), value);
    }
    // A single attribute gives the task id 12.
    runReadCases<TaskId>({
        {"a task id", {}, "<TaskId TaskId=\"12\" />", true, [](const TaskId& t) { EXPECT_EQ(t.getTaskId(), 12); }},
    });
}
