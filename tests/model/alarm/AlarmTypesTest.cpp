// Alarm types and alarm notifications.

#include <gtest/gtest.h>

#include "AlarmExType.h"
#include "RecordTestSupport.h"

using namespace rt;

TEST(AlarmTypes, EdgeCases)
{
    std::vector<AlarmExType> two(2);
    two[1].setMajorType(3);
    two[1].setAlarmExTypeName("motion");
    EXPECT_EQ(writtenList(two, "AlarmExTypeList"),
              "<AlarmExTypeList>\n"
              "\t<AlarmExType MajorType=\"0\" MinorType=\"0\" AlarmExTypeName=\"\" />\n"
              "\t<AlarmExType MajorType=\"3\" MinorType=\"0\" AlarmExTypeName=\"motion\" />\n"
              "</AlarmExTypeList>\n");
    std::vector<AlarmExType> read;
    Node node = element("<L><Other MinorType=\"2\" /><AlarmExType /></L>");
    EXPECT_TRUE(AlarmExTypeXml().parseList(node, read));
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].getMinorType(), 2);
}
