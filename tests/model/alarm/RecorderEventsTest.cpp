// Recorder alarm events: IOAlarmEvent, MotionDetectEvent, DiskAlarmEvent,
// NetworkAlarmEvent and ChannelIOAlarmEvent.

#include <gtest/gtest.h>

#include "AlarmTestSupport.h"
#include "ChannelIOAlarmEvent.h"
#include "DiskAlarmEvent.h"
#include "DomainVectorContainer.h"
#include "IOAlarmEvent.h"
#include "MotionDetectEvent.h"
#include "NetworkAlarmEvent.h"
#include "RecordTestSupport.h"

using namespace rt;
using alarmtest::some;
using alarmtest::writtenChildTags;
using Tags = std::vector<std::string>;

TEST(RecorderEvents, EdgeCases)
{
    // IOAlarmEvent has no attributes of its own. It writes its source first, whose SourceType
    // defaults to 1 and which nests an AlarmTime schedule, then the four lists in this order.
    runWriteCases<IOAlarmEvent>({
        {"default: the source, then four empty lists", [] { return IOAlarmEvent(); },
         "<IOAlarmEvent>\n"
         "\t<IOAlarmInSourceParam SourceType=\"1\" SourceID=\"0\" SourceName=\"\" EnableFlag=\"false\" "
         "AlarmInterval=\"0\" ValidLevel=\"0\">\n"
         "\t\t<AlarmTime>\n\t\t\t<ScheduleTimeList />\n\t\t</AlarmTime>\n"
         "\t</IOAlarmInSourceParam>\n"
         "\t<AlarmLinkageParamList />\n\t<PTZActionParamList />\n\t<AlarmOutActionList />\n"
         "\t<RecordActionParamList />\n"
         "</IOAlarmEvent>\n"},
    });
    // The other recorder events differ in which lists they write and in what order.
    // MotionDetectEvent matches IOAlarmEvent. DiskAlarmEvent puts the output list before PTZ and
    // has no record list. NetworkAlarmEvent has only linkage and PTZ.
    EXPECT_EQ(writtenChildTags(MotionDetectEvent()),
              (Tags{"MotionDetectSourceParam", "AlarmLinkageParamList", "PTZActionParamList", "AlarmOutActionList",
                    "RecordActionParamList"}));
    EXPECT_EQ(writtenChildTags(DiskAlarmEvent()),
              (Tags{"DiskAlarmSourceParam", "AlarmLinkageParamList", "AlarmOutActionList", "PTZActionParamList"}));
    EXPECT_EQ(writtenChildTags(NetworkAlarmEvent()),
              (Tags{"NetworkAlarmSourceParam", "AlarmLinkageParamList", "PTZActionParamList"}));

    // Pre-fills source id 6 and all four lists, PTZ with two items, so each read case can show
    // which parts are kept, replaced or emptied.
    const auto full = [](IOAlarmEvent& r) {
        IOAlarmInSourceParam source;
        source.setSourceID(6);
        r.setIOAlarmInSourceParam(source);
        r.setAlarmLinkageParamList(some<AlarmLinkageParam>(1));
        r.setPTZActionParamList(some<PTZActionParam>(2));
        r.setAlarmOutActionList(some<AlarmOutAction>(1));
        r.setRecordActionParamList(some<RecordActionParam>(1));
    };
    // Both linkage children count whatever their tag, giving two entries. The absent PTZ list and
    // the empty AlarmOutActionList both come back empty. The record item under another tag is read
    // with DelayRecordTime 5.
    runReadCases<IOAlarmEvent>({
        {"a missing list empties it; the others take their elements", full,
         "<IOAlarmEvent><AlarmLinkageParamList><AlarmLinkageParam ActionID=\"3\" /><X /></AlarmLinkageParamList>"
         "<AlarmOutActionList /><RecordActionParamList><Other DelayRecordTime=\"5\" /></RecordActionParamList>"
         "</IOAlarmEvent>",
         true,
         [](const IOAlarmEvent& r) {
             EXPECT_EQ(r.getIOAlarmInSourceParam().getSourceID(), 6);  // no source child: kept
             ASSERT_EQ(r.getAlarmLinkageParamList().size(), 2u);
             EXPECT_EQ(r.getAlarmLinkageParamList()[0].getActionID(), 3);
             EXPECT_TRUE(r.getPTZActionParamList().empty());
             EXPECT_TRUE(r.getAlarmOutActionList().empty());
             ASSERT_EQ(r.getRecordActionParamList().size(), 1u);
             EXPECT_EQ(r.getRecordActionParamList()[0].getDelayRecordTime(), 5);
             EXPECT_EQ(r.getRecordActionParamList()[0].getActionType(), 0);  // read silently
         }},
        {"a present source replaces it", full, "<IOAlarmEvent><IOAlarmInSourceParam ValidLevel=\"1\" /></IOAlarmEvent>",
         true,
         [](const IOAlarmEvent& r) {
             // A present source child replaces the whole source, so SourceID falls from 6 to 0
             // while ValidLevel takes 1. The lists absent from this input are emptied.
             EXPECT_EQ(r.getIOAlarmInSourceParam().getSourceID(), 0);
             EXPECT_EQ(r.getIOAlarmInSourceParam().getValidLevel(), 1);
             EXPECT_TRUE(r.getPTZActionParamList().empty());
         }},
    });

    // Pre-fill of channel 4 and two events, to show what a failed read leaves behind.
    const auto holding = [](ChannelIOAlarmEvent& r) {
        r.setChannelID(4);
        r.setIOAlarmEventList(some<IOAlarmEvent>(2));
    };
    // ChannelID is required: without it the read returns false and neither the id nor the
    // two-event list changes, even though a list child is present. With it, the id is stored and
    // the absent list is emptied.
    runReadCases<ChannelIOAlarmEvent>({
        {"no ChannelID: false, nothing stored", holding,
         "<ChannelIOAlarmEvent><IOAlarmEventList /></ChannelIOAlarmEvent>", false,
         [](const ChannelIOAlarmEvent& r) {
             EXPECT_EQ(r.getChannelID(), 4);
             EXPECT_EQ(r.getIOAlarmEventList().size(), 2u);
         }},
        {"ChannelID without a list: stored, the list emptied", holding, "<ChannelIOAlarmEvent ChannelID=\"7\" />",
         true,
         [](const ChannelIOAlarmEvent& r) {
             EXPECT_EQ(r.getChannelID(), 7);
             EXPECT_TRUE(r.getIOAlarmEventList().empty());
         }},
    });
    // The channel defaults to -1 and is written even with an empty event list.
    runWriteCases<ChannelIOAlarmEvent>({
        {"default: channel -1, an empty list", [] { return ChannelIOAlarmEvent(); },
         "<ChannelIOAlarmEvent ChannelID=\"-1\">\n\t<IOAlarmEventList />\n</ChannelIOAlarmEvent>\n"},
    });
}

TEST(RecorderEvents, ListsAndTypeTest)
{
    // A list whose second item lacks ChannelID: the container keeps its items.
    DomainVectorContainer<ChannelIOAlarmEvent> channels;
    // One default item with channel -1. The second input item lacks ChannelID, so the read fails
    // and the container keeps its original single item, not the channel 1 parsed first.
    channels.domainList().resize(1);
    EXPECT_FALSE(virtualRead<ChannelIOAlarmEvent>(
        "<ChannelIOAlarmEventList><ChannelIOAlarmEvent ChannelID=\"1\" /><ChannelIOAlarmEvent />"
        "</ChannelIOAlarmEventList>",
        channels));
    ASSERT_EQ(channels.domainList().size(), 1u);
    EXPECT_EQ(channels.domainList()[0].getChannelID(), -1);

    // A container through the virtual form: items tagged with the record name.
    DomainVectorContainer<DiskAlarmEvent> disks;
    // Two default disk events written through the container become two children named
    // DiskAlarmEvent.
    disks.domainList().resize(2);
    Node node = newNode("DiskAlarmEventList");
    ASSERT_TRUE(virtualWrite<DiskAlarmEvent>(disks, node));
    EXPECT_EQ(alarmtest::childTags(print(node)), (Tags{"DiskAlarmEvent", "DiskAlarmEvent"}));

    // Any other type id is refused, with nothing written or read.
    NetworkAlarmEvent network;
    // The IOAlarmEvent mapper refuses both a NetworkAlarmEvent and a container of disk events. The
    // node stays empty, the one linkage entry remains, and the two disk items remain.
    network.setAlarmLinkageParamList(some<AlarmLinkageParam>(1));
    Node other = newNode("X");
    EXPECT_FALSE(virtualWrite<IOAlarmEvent>(network, other));
    EXPECT_FALSE(virtualRead<IOAlarmEvent>("<X />", network));
    EXPECT_FALSE(virtualRead<IOAlarmEvent>("<X />", disks));
    EXPECT_EQ(print(other), "<X />\n");
    EXPECT_EQ(network.getAlarmLinkageParamList().size(), 1u);
    EXPECT_EQ(disks.domainList().size(), 2u);
}
