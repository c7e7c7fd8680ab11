// Camera alarm actions: AlarmPTZAction, AlarmPTZActionEx, AlarmOverlayAction,
// SendMailAction, AlarmAction and AlarmRecordPolicy.

#include <gtest/gtest.h>

#include "AlarmAction.h"
#include "AlarmOverlayAction.h"
#include "AlarmPTZAction.h"
#include "AlarmRecordPolicy.h"
#include "AlarmTestSupport.h"
#include "DomainVectorContainer.h"
#include "RecordTestSupport.h"

using namespace rt;
using alarmtest::some;

TEST(CameraActions, EdgeCases)
{
    // All eight attributes are written even at defaults, with the two strings empty.
    runWriteCases<AlarmPTZAction>({
        {"defaults: all eight attributes", [] { return AlarmPTZAction(); },
         "<AlarmPTZAction EventTypeId=\"0\" DeviceId=\"\" CameraId=\"0\" ComId=\"0\" PtzId=\"0\" "
         "PtzOperationCmd=\"\" PtzOperationCmdLen=\"0\" Reserve=\"0\" />\n"},
    });
    runWriteCases<AlarmAction>({
        {"defaults: mail action, PTZ list, output list", [] { return AlarmAction(); },
         "<AlarmAction DeviceId=\"\" MajorType=\"0\" MinorType=\"0\" SourceId=\"\">\n"
         "\t<SendMailAction SendMailFlag=\"false\" CameraId=\"0\" SendPictureFlag=\"false\" />\n"
         "\t<AlarmPTZList />\n\t<AlarmOutList />\n"
         "</AlarmAction>\n"},
        {"outputs as \"AlarmOut\" items in order; PTZ commands as \"AlarmPTZActionEx\"",
         [] {
             AlarmAction r;
             AlarmPTZActionEx ptz;
             ptz.setCameraId(2);
             ptz.setPtzCmd("goto 1");
             r.setAlarmPTZList({ptz});
             // Each output number becomes an AlarmOut item carrying its value in an AlarmOut
             // attribute, in list order; a PTZ entry writes only CameraId and PtzCmd.
             r.setAlarmOutList({3, 5});
             return r;
         },
         "<AlarmAction DeviceId=\"\" MajorType=\"0\" MinorType=\"0\" SourceId=\"\">\n"
         "\t<SendMailAction SendMailFlag=\"false\" CameraId=\"0\" SendPictureFlag=\"false\" />\n"
         "\t<AlarmPTZList>\n\t\t<AlarmPTZActionEx CameraId=\"2\" PtzCmd=\"goto 1\" />\n\t</AlarmPTZList>\n"
         "\t<AlarmOutList>\n\t\t<AlarmOut AlarmOut=\"3\" />\n\t\t<AlarmOut AlarmOut=\"5\" />\n\t</AlarmOutList>\n"
         "</AlarmAction>\n"},
    });
    runReadCases<AlarmPTZAction>({
        {"no attributes: the defaults", [](AlarmPTZAction& r) { r.setComId(4); }, "<A />", true,
         [](const AlarmPTZAction& r) {
             EXPECT_EQ(r.getComId(), 0);
             EXPECT_EQ(r.getPtzOperationCmd(), "");
         }},
        {"a command length that does not match its text is kept", nullptr,
         "<A PtzOperationCmd=\"left\" PtzOperationCmdLen=\"99\" />", true,
         [](const AlarmPTZAction& r) {
             EXPECT_EQ(r.getPtzOperationCmd(), "left");
             EXPECT_EQ(r.getPtzOperationCmdLen(), 99);
             EXPECT_NE(written(r).find("PtzOperationCmd=\"left\" PtzOperationCmdLen=\"99\""), std::string::npos);
         }},
    });

    // Fills the PTZ list, the outputs and the mail flag, so each case can show which of them a
    // read keeps and which it clears.
    const auto full = [](AlarmAction& r) {
        r.setAlarmPTZList(some<AlarmPTZActionEx>(2));
        r.setAlarmOutList({7});
        SendMailAction mail;
        mail.setSendMailFlag(true);
        r.setSendMailAction(mail);
    };
    const auto outputsKept = [](const AlarmAction& r) { EXPECT_EQ(r.getAlarmOutList(), std::vector<int32_t>{7}); };
    runReadCases<AlarmAction>({
        {"no children: the PTZ list emptied, outputs and mail kept", full, "<AlarmAction MajorType=\"2\" />", true,
         [](const AlarmAction& r) {
             EXPECT_EQ(r.getMajorType(), 2);
             EXPECT_TRUE(r.getAlarmPTZList().empty());
             EXPECT_EQ(r.getAlarmOutList(), std::vector<int32_t>{7});
             EXPECT_TRUE(r.getSendMailAction().getSendMailFlag());
         }},
        {"an output list without \"AlarmOut\" items is kept", full,
         "<A><AlarmOutList><Out AlarmOut=\"1\" /></AlarmOutList></A>", true, outputsKept},
        {"an item without the value is skipped", full,
         "<A><AlarmOutList><AlarmOut /><AlarmOut AlarmOut=\"9\" /></AlarmOutList></A>", true,
         [](const AlarmAction& r) { EXPECT_EQ(r.getAlarmOutList(), std::vector<int32_t>{9}); }},
        {"items that all lack the value empty the list", full,
         "<A><AlarmOutList><AlarmOut /></AlarmOutList></A>", true,
         [](const AlarmAction& r) { EXPECT_TRUE(r.getAlarmOutList().empty()); }},
        {"PTZ commands of any tag; a present mail child replaces the mail action", full,
         "<A><AlarmPTZList><Cmd CameraId=\"3\" /><X /><Y /></AlarmPTZList><SendMailAction CameraId=\"1\" /></A>", true,
         [](const AlarmAction& r) {
             ASSERT_EQ(r.getAlarmPTZList().size(), 3u);
             EXPECT_EQ(r.getAlarmPTZList()[0].getCameraId(), 3);
             EXPECT_FALSE(r.getSendMailAction().getSendMailFlag());
             EXPECT_EQ(r.getSendMailAction().getCameraId(), 1);
         }},
    });
    runReadCases<AlarmRecordPolicy>({
        {"no event list empties it; missing flags false",
         [](AlarmRecordPolicy& r) {
             r.setAlarmEventList(some<AlarmEvent>(2));
             r.setLocked(true);
         },
         "<P PreTime=\"5\" />", true,
         [](const AlarmRecordPolicy& r) {
             EXPECT_EQ(r.getPreTime(), 5);
             EXPECT_TRUE(r.getAlarmEventList().empty());
             EXPECT_FALSE(r.getLocked());
             EXPECT_FALSE(r.getOpened());
         }},
        {"events of any tag", nullptr,
         "<P><AlarmEventList><E AlarmType=\"1\" AlarmId=\"2\" /></AlarmEventList></P>", true,
         [](const AlarmRecordPolicy& r) {
             ASSERT_EQ(r.getAlarmEventList().size(), 1u);
             EXPECT_EQ(r.getAlarmEventList()[0].getAlarmId(), 2);
         }},
    });
    runReadCases<AlarmOverlayAction>({
        {"no OSDInfo keeps the text",
         [](AlarmOverlayAction& r) {
             OSDInfo osd;
             osd.setInfo("ALARM");
             r.setOSDInfo(osd);
         },
         "<O ChannelId=\"2\" />", true,
         [](const AlarmOverlayAction& r) {
             EXPECT_EQ(r.getOSDInfo().getInfo(), "ALARM");
             EXPECT_EQ(r.getChannelId(), 2);
         }},
        {"a present OSDInfo is read", nullptr, "<O><OSDInfo Info=\"x\" EnableFlag=\"true\" /></O>", true,
         [](const AlarmOverlayAction& r) {
             EXPECT_EQ(r.getOSDInfo().getInfo(), "x");
             EXPECT_TRUE(r.getOSDInfo().getEnableFlag());
         }},
    });

    // The PTZ mapper takes PTZ actions and their containers only.
    AlarmOverlayAction overlay;
    Node node = newNode("AlarmPTZAction");
    // The PTZ mapper refuses the overlay action and writes nothing, but accepts a container of PTZ
    // actions, giving one child per item.
    EXPECT_FALSE(virtualWrite<AlarmPTZAction>(overlay, node));
    EXPECT_EQ(print(node), "<AlarmPTZAction />\n");
    DomainVectorContainer<AlarmPTZAction> ptz;
    ptz.domainList().resize(2);
    Node list = newNode("AlarmPTZActionList");
    ASSERT_TRUE(virtualWrite<AlarmPTZAction>(ptz, list));
    EXPECT_EQ(alarmtest::childTags(print(list)), (std::vector<std::string>{"AlarmPTZAction", "AlarmPTZAction"}));
}
