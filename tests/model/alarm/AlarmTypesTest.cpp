// Alarm types and alarm notifications: AlarmType, AlarmExType, AlarmEvent
// and AlarmData.

#include <gtest/gtest.h>

#include <memory>

#include "AlarmData.h"
#include "AlarmEvent.h"
#include "AlarmExType.h"
#include "AlarmType.h"
#include "DomainFactory.h"
#include "RecordTestSupport.h"

using namespace rt;

TEST(AlarmTypes, EdgeCases)
{
    std::vector<AlarmExType> two(2);
    two[1].setMajorType(3);
    two[1].setAlarmExTypeName("motion");
    // Every item is written with all three attributes, in vector order.
    EXPECT_EQ(writtenList(two, "AlarmExTypeList"),
              "<AlarmExTypeList>\n"
              "\t<AlarmExType MajorType=\"0\" MinorType=\"0\" AlarmExTypeName=\"\" />\n"
              "\t<AlarmExType MajorType=\"3\" MinorType=\"0\" AlarmExTypeName=\"motion\" />\n"
              "</AlarmExTypeList>\n");
    std::vector<AlarmExType> read;
    Node node = element("<L><Other MinorType=\"2\" /><AlarmExType /></L>");
    // parseList reads each child whatever its tag, so the first item, tagged Other, supplies
    // MinorType 2.
    EXPECT_TRUE(AlarmExTypeXml().parseList(node, read));
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].getMinorType(), 2);

    runWriteCases<AlarmData>({
        {"defaults: seven attributes in order", [] { return AlarmData(); },
         "<AlarmData AlarmSourceId=\"0\" AlarmSourceName=\"\" AlarmTime=\"0\" AlarmType=\"0\" EventType=\"0\" "
         "AlarmCode=\"0\" AlarmFlag=\"0\" />\n"},
    });
    runReadCases<AlarmExType>({
        {"the ints are signed", nullptr, "<A MinorType=\"-1\" />", true,
         [](const AlarmExType& r) { EXPECT_EQ(r.getMinorType(), -1); }},
    });
    runReadCases<AlarmEvent>({
        {"no attributes", [](AlarmEvent& r) { r.setAlarmId(3); }, "<AlarmEvent />", true,
         [](const AlarmEvent& r) {
             EXPECT_EQ(r.getAlarmType(), 0);
             EXPECT_EQ(r.getAlarmId(), 0);
         }},
    });

    // Two events and back, in order.
    std::vector<AlarmEvent> events(2);
    events[0].setAlarmType(1);
    events[1].setAlarmId(9);
    // Writing two events and parsing the text back must keep their order and values.
    const std::string text = writtenList(events, "AlarmEventList");
    EXPECT_EQ(text, "<AlarmEventList>\n\t<AlarmEvent AlarmType=\"1\" AlarmId=\"0\" />\n"
                    "\t<AlarmEvent AlarmType=\"0\" AlarmId=\"9\" />\n</AlarmEventList>\n");
    std::vector<AlarmEvent> back;
    Node list = element(text);
    ASSERT_TRUE(AlarmEventXml().parseList(list, back));
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].getAlarmType(), 1);
    EXPECT_EQ(back[1].getAlarmId(), 9);
    // An empty vector writes the list element alone.
    EXPECT_EQ(writtenList(std::vector<AlarmData>{}, "AlarmDataList"), "<AlarmDataList />\n");

    // At the top of a body "AlarmType" is the catalogue entry.
    std::unique_ptr<BaseDomain> type(DomainFactory::createDomain("AlarmType"));
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->getDomainType(), 27);

    AlarmType catalogue;
    Node refused = newNode("X");
    // The AlarmExType mapper refuses an AlarmType in both directions and leaves the node
    // untouched.
    EXPECT_FALSE(virtualWrite<AlarmExType>(catalogue, refused));
    EXPECT_FALSE(virtualRead<AlarmExType>("<X MajorType=\"1\" />", catalogue));
    EXPECT_EQ(print(refused), "<X />\n");
}
