// Camera alarm events (MotionDetectionEvent, MotionDetectionEventV2,
// AlarmIOEvent, CameraMaskEvent) and camera tamper, video-loss and disk
// alarm events (OcclusionDetectionEvent, VideoLoseDetectionEvent,
// DiskAlarmParamV2).

#include <gtest/gtest.h>

#include "AlarmIOEvent.h"
#include "AlarmTestSupport.h"
#include "CameraMaskEvent.h"
#include "DiskAlarmParamV2.h"
#include "DomainVectorContainer.h"
#include "MotionDetectionEvent.h"
#include "MotionDetectionEventV2.h"
#include "OcclusionDetectionEvent.h"
#include "RecordTestSupport.h"
#include "VideoLoseDetectionEvent.h"

using namespace rt;
using alarmtest::some;
using Tags = std::vector<std::string>;

namespace {
// Expected text of a default schedule child: a ScheduleTimeParam around an empty ScheduleTimeList.
// It is indented one tab so it splices straight into a record's expected output after the record's
// first child.
const char* const kEmptySchedule = "\t<ScheduleTimeParam>\n\t\t<ScheduleTimeList />\n\t</ScheduleTimeParam>\n";
// Expected text of the four action lists, each empty, in the order the motion events and
// AlarmIOEvent write them. The occlusion event writes only two of these lists and spells them out
// itself.
const char* const kEmptyActions =
    "\t<AlarmOutActionList />\n\t<AlarmRecordActionList />\n\t<AlarmPTZActionList />\n\t<AlarmOverlayActionList />\n";

// Builds a schedule with one default segment, so a read case can tell a kept schedule (size 1)
// from a replaced one (size 0).
ScheduleTimeParam oneSegment()
{
    ScheduleTimeParam s;
    s.setScheduleTimeList(std::vector<ScheduleTime>(1));
    return s;
}

// Puts one default element in each of the four action lists. After a read, the cases check these
// lists for emptiness, which shows the reader replaced them instead of adding to them.
template <class T>
void fillActions(T& r)
{
    r.setAlarmOutActionList(some<AlarmOutAction>(1));
    r.setAlarmRecordActionList(some<AlarmRecordAction>(1));
    r.setAlarmPTZActionList(some<AlarmPTZAction>(1));
    r.setAlarmOverlayActionList(some<AlarmOverlayAction>(1));
}
} // namespace

TEST(CameraEvents, EdgeCases)
{
    // The rectangle-form motion event writes its ids and flag as attributes. Then come
    // MotionDetectionParam with its nine attributes and an empty DetectionAreaList, the schedule,
    // and the four lists. DeviceId defaults to empty text and flags print as lowercase false.
    runWriteCases<MotionDetectionEvent>({
        {"defaults: the rectangle form, the schedule, four empty lists", [] { return MotionDetectionEvent(); },
         std::string("<MotionDetectionEvent EventId=\"0\" PolicyId=\"0\" DeviceId=\"\" CameraId=\"0\" "
                     "MotionDetectionEnableFlag=\"false\">\n"
                     "\t<MotionDetectionParam ToUpCheckFlag=\"false\" ToDownCheckFlag=\"false\" "
                     "ToLeftCheckFlag=\"false\" ToRightCheckFlag=\"false\" AreaMaskFlag=\"false\" CheckBlockNum=\"0\" "
                     "Sensitivity=\"0\" ImageFormatId=\"0\" FrameInterval=\"0\">\n"
                     "\t\t<DetectionAreaList />\n\t</MotionDetectionParam>\n") +
             kEmptySchedule + kEmptyActions + "</MotionDetectionEvent>\n"},
    });
    // The V2 event reuses the child name MotionDetectionParam but gives it only two attributes.
    // Its single DetectionArea grid has zero cell counts, DataLength 0 and no Data attribute while
    // no bitmap is set.
    runWriteCases<MotionDetectionEventV2>({
        {"defaults: the cell-grid form under the same name", [] { return MotionDetectionEventV2(); },
         std::string("<MotionDetectionEventV2 EventId=\"0\" PolicyId=\"0\" DeviceId=\"\" CameraId=\"0\" "
                     "MotionDetectionEnableFlag=\"false\">\n"
                     "\t<MotionDetectionParam CheckBlockNum=\"0\" Sensitivity=\"0\">\n"
                     "\t\t<DetectionArea WidthCellNumber=\"0\" HighCellNumber=\"0\" DataLength=\"0\" />\n"
                     "\t</MotionDetectionParam>\n") +
             kEmptySchedule + kEmptyActions + "</MotionDetectionEventV2>\n"},
    });
    // AlarmIOEvent has no CameraId and writes DeviceId last, after AlarmIOEnableFlag. The distinct
    // values 3 and "d" make both positions visible in the expected text.
    runWriteCases<AlarmIOEvent>({
        {"DeviceId after the switch", [] {
             AlarmIOEvent r;
             r.setAlarmInId(3);
             r.setDeviceId("d");
             return r;
         },
         std::string("<AlarmIOEvent EventId=\"0\" PolicyId=\"0\" AlarmInId=\"3\" AlarmIOEnableFlag=\"false\" "
                     "DeviceId=\"d\">\n") +
             kEmptySchedule + kEmptyActions + "</AlarmIOEvent>\n"},
    });
    // CameraMaskEvent writes DetectType before the shared ids and names its wrappers after the
    // actions, with no List suffix. The one output action shows an item's eight attributes at
    // their defaults, nested inside a wrapper of the same name.
    runWriteCases<CameraMaskEvent>({
        {"DetectType first; the lists named after the actions", [] {
             CameraMaskEvent r;
             r.setDetectType(2);
             r.setAlarmOutAction(some<AlarmOutAction>(1));
             return r;
         },
         "<CameraMaskEvent DetectType=\"2\" EventId=\"0\" PolicyId=\"0\" DeviceId=\"\" CameraId=\"0\">\n"
         "\t<AlarmOutAction>\n"
         "\t\t<AlarmOutAction ActionType=\"0\" ActionID=\"0\" ActionName=\"\" DeviceId=\"\" AlarmOutId=\"0\" "
         "AlarmOutFlag=\"0\" EventTypeId=\"0\" AlarmTime=\"0\" />\n"
         "\t</AlarmOutAction>\n"
         "\t<AlarmRecordAction />\n\t<AlarmPTZAction />\n\t<AlarmOverlayAction />\n"
         "</CameraMaskEvent>\n"},
    });

    // Pre-fill shared by the rectangle-form read cases: sensitivity 6, a one-segment schedule and
    // one item per action list, so each case can show what the input leaves in place.
    const auto holding = [](MotionDetectionEvent& r) {
        MotionDetectionParam p;
        p.setSensitivity(6);
        r.setMotionDetectionParam(p);
        r.setScheduleTimeParam(oneSegment());
        fillActions(r);
    };
    // In the first case an attribute-only element sets EventId 4 and, because the text is TRUE,
    // the flag. The absent param and schedule children leave sensitivity 6 and the one segment in
    // place, while all four absent action lists come back empty.
    runReadCases<MotionDetectionEvent>({
        {"attributes only: settings and schedule kept, action lists emptied", holding,
         "<E EventId=\"4\" MotionDetectionEnableFlag=\"TRUE\" />", true,
         [](const MotionDetectionEvent& r) {
             EXPECT_EQ(r.getEventId(), 4);
             EXPECT_TRUE(r.getMotionDetectionEnableFlag());
             EXPECT_EQ(r.getMotionDetectionParam().getSensitivity(), 6);
             EXPECT_EQ(r.getScheduleTimeParam().getScheduleTimeList().size(), 1u);
             EXPECT_TRUE(r.getAlarmOutActionList().empty());
             EXPECT_TRUE(r.getAlarmRecordActionList().empty());
             EXPECT_TRUE(r.getAlarmPTZActionList().empty());
             EXPECT_TRUE(r.getAlarmOverlayActionList().empty());
         }},
        {"output items of any tag", nullptr,
         "<E><AlarmOutActionList><Out AlarmOutId=\"1\" /><Out AlarmOutId=\"2\" /></AlarmOutActionList></E>", true,
         [](const MotionDetectionEvent& r) {
             // Children of AlarmOutActionList are read whatever their tag, so the two Out elements
             // give two actions, in document order.
             ASSERT_EQ(r.getAlarmOutActionList().size(), 2u);
             EXPECT_EQ(r.getAlarmOutActionList()[1].getAlarmOutId(), 2);
         }},
        {"the cell-grid form read as rectangles", holding,
         "<E><MotionDetectionParam CheckBlockNum=\"2\" Sensitivity=\"3\"><DetectionArea WidthCellNumber=\"4\" />"
         "</MotionDetectionParam></E>",
         true,
         [](const MotionDetectionEvent& r) {
             // A V2-shaped param is read by the rectangle reader. CheckBlockNum 2 and Sensitivity
             // 3 are taken. The missing flags and ImageFormatId fall to defaults instead of
             // keeping the pre-fill. A DetectionArea child that is not a DetectionAreaList leaves
             // the rectangle list empty.
             const MotionDetectionParam& p = r.getMotionDetectionParam();
             EXPECT_EQ(p.getCheckBlockNum(), 2);
             EXPECT_EQ(p.getSensitivity(), 3);
             EXPECT_FALSE(p.getToUpCheckFlag());
             EXPECT_EQ(p.getImageFormatId(), 0);
             EXPECT_TRUE(p.getDetectionAreaList().empty());
         }},
    });
    // The reverse mismatch: the V2 reader takes CheckBlockNum and Sensitivity from a
    // rectangle-form param, but finds no grid there. The pre-filled grid of width 8 is then
    // replaced by an empty one, width 0 and no data.
    runReadCases<MotionDetectionEventV2>({
        {"the rectangle form read as a cell grid: an empty grid",
         [](MotionDetectionEventV2& r) {
             MotionDetectionParamV2 p;
             DetectionAreaV2 grid;
             grid.setWidthCellNumber(8);
             p.setDetectionArea(grid);
             r.setMotionDetectionParam(p);
         },
         "<E><MotionDetectionParam ToUpCheckFlag=\"true\" CheckBlockNum=\"2\" Sensitivity=\"3\"><DetectionAreaList>"
         "<DetectionArea TopX=\"1\" /></DetectionAreaList></MotionDetectionParam></E>",
         true,
         [](const MotionDetectionEventV2& r) {
             const MotionDetectionParamV2& p = r.getMotionDetectionParam();
             EXPECT_EQ(p.getCheckBlockNum(), 2);
             EXPECT_EQ(p.getSensitivity(), 3);
             EXPECT_EQ(p.getDetectionArea().getWidthCellNumber(), 0);
             EXPECT_FALSE(p.getDetectionArea().getData().has_value());
         }},
    });
    // Pre-filled with three output actions. The mask event's output wrapper is AlarmOutAction, so
    // an AlarmOutActionList child does not count and the output list comes back empty. Of the two
    // AlarmPTZAction wrappers only the first is read, giving one command with ComId 1 rather than
    // three.
    runReadCases<CameraMaskEvent>({
        {"an \"AlarmOutActionList\" child is not the output list; only the first wrapper counts",
         [](CameraMaskEvent& r) { r.setAlarmOutAction(some<AlarmOutAction>(3)); },
         "<E><AlarmOutActionList><AlarmOutAction /></AlarmOutActionList>"
         "<AlarmPTZAction><P ComId=\"1\" /></AlarmPTZAction><AlarmPTZAction><P /><P /></AlarmPTZAction></E>",
         true,
         [](const CameraMaskEvent& r) {
             EXPECT_TRUE(r.getAlarmOutAction().empty());
             ASSERT_EQ(r.getAlarmPTZAction().size(), 1u);
             EXPECT_EQ(r.getAlarmPTZAction()[0].getComId(), 1);
         }},
    });
    // Only the text TRUE sets the flag. The second case starts from true and shows that "on" turns
    // it back to false instead of leaving it as it was.
    runReadCases<AlarmIOEvent>({
        {"TRUE reads true", nullptr, "<E AlarmIOEnableFlag=\"TRUE\" />", true,
         [](const AlarmIOEvent& r) { EXPECT_TRUE(r.getAlarmIOEnableFlag()); }},
        {"other text reads false", [](AlarmIOEvent& r) { r.setAlarmIOEnableFlag(true); },
         "<E AlarmIOEnableFlag=\"on\" />", true,
         [](const AlarmIOEvent& r) { EXPECT_FALSE(r.getAlarmIOEnableFlag()); }},
    });

    // Containers: one element per event, nothing for an empty one.
    DomainVectorContainer<AlarmIOEvent> inputs;
    // Two default events written through the list container give two AlarmIOEvent children; the
    // second is then checked for the full child layout.
    inputs.domainList().resize(2);
    Node node = newNode("AlarmIOEventList");
    ASSERT_TRUE(virtualWrite<AlarmIOEvent>(inputs, node));
    const std::string text = print(node);
    EXPECT_EQ(alarmtest::childTags(text), (Tags{"AlarmIOEvent", "AlarmIOEvent"}));
    std::vector<Node> items;
    // Collects the list node's children so the second event's own children can be listed
    // separately from the outer element.
    ASSERT_TRUE(node->getChildNodes(items));
    EXPECT_EQ(alarmtest::childTags(print(items[1])),
              (Tags{"ScheduleTimeParam", "AlarmOutActionList", "AlarmRecordActionList", "AlarmPTZActionList",
                    "AlarmOverlayActionList"}));
    // An empty container still writes successfully and leaves only the self-closing list element.
    DomainVectorContainer<AlarmIOEvent> none;
    Node empty = newNode("AlarmIOEventList");
    ASSERT_TRUE(virtualWrite<AlarmIOEvent>(none, empty));
    EXPECT_EQ(print(empty), "<AlarmIOEventList />\n");

    // The AlarmIOEvent mapper given a CameraMaskEvent returns false for both write and read and
    // touches neither target. The node stays empty, and EventId stays 0 although the input carries
    // 1.
    CameraMaskEvent mask;
    Node refused = newNode("X");
    EXPECT_FALSE(virtualWrite<AlarmIOEvent>(mask, refused));
    EXPECT_FALSE(virtualRead<AlarmIOEvent>("<X EventId=\"1\" />", mask));
    EXPECT_EQ(print(refused), "<X />\n");
    EXPECT_EQ(mask.getEventId(), 0);
}

TEST(CameraTamperEvents, EdgeCases)
{
    // The occlusion event writes no EventId or PolicyId. After the param and schedule it writes
    // only the output and PTZ lists.
    runWriteCases<OcclusionDetectionEvent>({
        {"defaults: settings, schedule, two empty lists", [] { return OcclusionDetectionEvent(); },
         std::string("<OcclusionDetectionEvent DeviceId=\"\" CameraId=\"0\" OcclusionDetectionEnableFlag=\"false\">\n"
                     "\t<OcclusionDetectionParam Sensitivity=\"0\">\n\t\t<DetectionAreaList />\n"
                     "\t</OcclusionDetectionParam>\n") +
             kEmptySchedule + "\t<AlarmOutActionList />\n\t<AlarmPTZActionList />\n</OcclusionDetectionEvent>\n"},
    });
    // The disk alarm params carry three attributes and the same two lists, with no schedule child.
    runWriteCases<DiskAlarmParamV2>({
        {"defaults: two empty lists", [] { return DiskAlarmParamV2(); },
         "<DiskAlarmParamV2 Interval=\"0\" AlarmThreshold=\"0\" AlarmEnableFlag=\"false\">\n"
         "\t<AlarmOutActionList />\n\t<AlarmPTZActionList />\n</DiskAlarmParamV2>\n"},
    });
    // As with the motion event, attributes alone set CameraId 2 while the param (sensitivity 5)
    // and the one-segment schedule are kept. Both absent lists come back empty.
    runReadCases<OcclusionDetectionEvent>({
        {"attributes only: settings and schedule kept, lists emptied",
         [](OcclusionDetectionEvent& r) {
             OcclusionDetectionParam p;
             p.setSensitivity(5);
             r.setOcclusionDetectionParam(p);
             r.setScheduleTimeParam(oneSegment());
             r.setAlarmOutActionList(some<AlarmOutAction>(1));
             r.setAlarmPTZActionList(some<AlarmPTZAction>(1));
         },
         "<E CameraId=\"2\" />", true,
         [](const OcclusionDetectionEvent& r) {
             EXPECT_EQ(r.getCameraId(), 2);
             EXPECT_EQ(r.getOcclusionDetectionParam().getSensitivity(), 5);
             EXPECT_EQ(r.getScheduleTimeParam().getScheduleTimeList().size(), 1u);
             EXPECT_TRUE(r.getAlarmOutActionList().empty());
             EXPECT_TRUE(r.getAlarmPTZActionList().empty());
         }},
    });
    // The video-loss event reads only output and PTZ lists. The absent output list drops the two
    // pre-filled actions. Both PTZ children are read whatever their tag, the second with defaults.
    // The record and overlay lists in the input are ignored, as the written child tags confirm.
    runReadCases<VideoLoseDetectionEvent>({
        {"only a PTZ list: outputs emptied, PTZ commands of any tag read",
         [](VideoLoseDetectionEvent& r) { r.setAlarmOutActionList(some<AlarmOutAction>(2)); },
         "<E><AlarmPTZActionList><Cmd PtzId=\"3\" /><Other /></AlarmPTZActionList>"
         "<AlarmRecordActionList><AlarmRecordAction /></AlarmRecordActionList><AlarmOverlayActionList /></E>",
         true,
         [](const VideoLoseDetectionEvent& r) {
             EXPECT_TRUE(r.getAlarmOutActionList().empty());
             ASSERT_EQ(r.getAlarmPTZActionList().size(), 2u);
             EXPECT_EQ(r.getAlarmPTZActionList()[0].getPtzId(), 3);
             EXPECT_EQ(alarmtest::writtenChildTags(r), (Tags{"AlarmOutActionList", "AlarmPTZActionList"}));
         }},
    });

    // Two default disk params are written in full inside the list element, each one tab deeper
    // than when written alone.
    DomainVectorContainer<DiskAlarmParamV2> disks;
    disks.domainList().resize(2);
    Node node = newNode("DiskAlarmParamV2List");
    ASSERT_TRUE(virtualWrite<DiskAlarmParamV2>(disks, node));
    EXPECT_EQ(print(node), "<DiskAlarmParamV2List>\n"
                           "\t<DiskAlarmParamV2 Interval=\"0\" AlarmThreshold=\"0\" AlarmEnableFlag=\"false\">\n"
                           "\t\t<AlarmOutActionList />\n\t\t<AlarmPTZActionList />\n\t</DiskAlarmParamV2>\n"
                           "\t<DiskAlarmParamV2 Interval=\"0\" AlarmThreshold=\"0\" AlarmEnableFlag=\"false\">\n"
                           "\t\t<AlarmOutActionList />\n\t\t<AlarmPTZActionList />\n\t</DiskAlarmParamV2>\n"
                           "</DiskAlarmParamV2List>\n");
    DomainVectorContainer<DiskAlarmParamV2> none;
    Node empty = newNode("DiskAlarmParamV2List");
    // With no items the container write still succeeds and leaves a self-closing list element.
    ASSERT_TRUE(virtualWrite<DiskAlarmParamV2>(none, empty));
    EXPECT_EQ(print(empty), "<DiskAlarmParamV2List />\n");

    DiskAlarmParamV2 disk;
    Node refused = newNode("X");
    // The video-loss mapper refuses a DiskAlarmParamV2 in both directions. The node stays empty,
    // and Interval stays 0 though the input carries 1.
    EXPECT_FALSE(virtualWrite<VideoLoseDetectionEvent>(disk, refused));
    EXPECT_FALSE(virtualRead<VideoLoseDetectionEvent>("<X Interval=\"1\" />", disk));
    EXPECT_EQ(print(refused), "<X />\n");
    EXPECT_EQ(disk.getInterval(), 0);
}
