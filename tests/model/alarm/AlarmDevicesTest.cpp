// Alarm input and output devices: AlarmInDeviceInfo, AlarmInDevice,
// AlarmOutDeviceInfo, AlarmOutDevice, AlarmInStatistic, AlarmOutStatistic and
// AlarmInId.

#include <gtest/gtest.h>

#include "AlarmInDevice.h"
#include "AlarmInDeviceInfo.h"
#include "AlarmInId.h"
#include "AlarmInStatistic.h"
#include "AlarmOutDevice.h"
#include "AlarmOutDeviceInfo.h"
#include "AlarmOutStatistic.h"
#include "DomainVectorContainer.h"
#include "RecordTestSupport.h"

using namespace rt;

TEST(AlarmDevices, EdgeCases)
{
    runWriteCases<AlarmOutDevice>({
        {"defaults: eight attributes, the float with six decimals", [] { return AlarmOutDevice(); },
         "<AlarmOutDevice AlarmOutId=\"0\" AlarmOutName=\"\" AlarmValidSignal=\"0\" AlarmMode=\"0\" "
         "AlarmOutFrequency=\"0.000000\" AlarmTime=\"0\" ActivatedStartTime=\"0\" ActivatedEndTime=\"0\" />\n"},
    });
    // 255 is the largest unsigned 8-bit value and prints as 255.
    runWriteCases<AlarmInStatistic>({
        {"the status byte as its unsigned value", [] {
             AlarmInStatistic r;
             r.setAlarmInStatus(255);
             return r;
         },
         "<AlarmInStatistic AlarmInId=\"0\" AlarmInStatus=\"255\" LastAlarmTime=\"0\" />\n"},
    });

    runReadCases<AlarmOutDevice>({
        {"2.5 is written back with six decimals", nullptr, "<A AlarmOutFrequency=\"2.5\" />", true,
         [](const AlarmOutDevice& r) {
             EXPECT_EQ(r.getAlarmOutFrequency(), 2.5f);
             EXPECT_NE(written(r).find("AlarmOutFrequency=\"2.500000\""), std::string::npos);
         }},
        {"a frequency that is no number reads 0", [](AlarmOutDevice& r) { r.setAlarmOutFrequency(1.0f); },
         "<A AlarmOutFrequency=\"fast\" />", true,
         [](const AlarmOutDevice& r) { EXPECT_EQ(r.getAlarmOutFrequency(), 0.0f); }},
    });
    // The status keeps 8 bits: 300 - 256 = 44, and 256 wraps to 0, which overwrites the preset 3.
    runReadCases<AlarmInStatistic>({
        {"300 keeps its low 8 bits", nullptr, "<A AlarmInStatus=\"300\" />", true,
         [](const AlarmInStatistic& r) {
             EXPECT_EQ(r.getAlarmInStatus(), 44);
             EXPECT_NE(written(r).find("AlarmInStatus=\"44\""), std::string::npos);
         }},
        {"256 reads 0", [](AlarmInStatistic& r) { r.setAlarmInStatus(3); }, "<A AlarmInStatus=\"256\" />", true,
         [](const AlarmInStatistic& r) { EXPECT_EQ(r.getAlarmInStatus(), 0); }},
    });
    // -1 stored in a byte wraps to 255.
    runReadCases<AlarmOutStatistic>({
        {"-1 reads 255", nullptr, "<A AlarmOutStatus=\"-1\" />", true,
         [](const AlarmOutStatistic& r) { EXPECT_EQ(r.getAlarmOutStatus(), 255); }},
    });
    // An attribute named AlarmInId is not the one read for the id. The preset 2 becomes 0 rather
    // than 5.
    runReadCases<AlarmInId>({
        {"\"AlarmInId\" is not \"Id\"", [](AlarmInId& r) { r.setId(2); }, "<AlarmInId AlarmInId=\"5\" />", true,
         [](const AlarmInId& r) { EXPECT_EQ(r.getId(), 0); }},
    });
    // A child element named after a field does not supply that field. Only attributes are read, so
    // all three presets fall back to 0 or empty.
    runReadCases<AlarmInDevice>({
        {"no attributes: 0, empty, 0; children ignored",
         [](AlarmInDevice& r) {
             r.setAlarmInId(1);
             r.setAlarmInName("door");
             r.setAlarmInValidLevel(1);
         },
         "<A><AlarmInName AlarmInName=\"x\" /></A>", true,
         [](const AlarmInDevice& r) {
             EXPECT_EQ(r.getAlarmInId(), 0);
             EXPECT_EQ(r.getAlarmInName(), "");
             EXPECT_EQ(r.getAlarmInValidLevel(), 0);
         }},
    });

    // An empty vector prints as a self-closing list element.
    EXPECT_EQ(writtenList(std::vector<AlarmInDeviceInfo>{}, "AlarmInDeviceInfoList"), "<AlarmInDeviceInfoList />\n");
    DomainVectorContainer<AlarmOutStatistic> outputs;
    // The leftover entry from resize(1) is dropped when the list has no items, so a read replaces
    // the whole list.
    outputs.domainList().resize(1);
    ASSERT_TRUE(virtualRead<AlarmOutStatistic>("<AlarmOutStatisticList />", outputs));
    EXPECT_TRUE(outputs.domainList().empty());
    // Children with the different tags S and T are both read as items.
    ASSERT_TRUE(virtualRead<AlarmOutStatistic>("<L><S AlarmOutId=\"1\" /><T AlarmOutId=\"2\" /></L>", outputs));
    ASSERT_EQ(outputs.domainList().size(), 2u);
    EXPECT_EQ(outputs.domainList()[1].getAlarmOutId(), 2);

    AlarmOutDeviceInfo info;
    Node refused = newNode("X");
    // A mapper for one class refuses an object of another class. Both the write and the read fail,
    // and the node stays without attributes.
    EXPECT_FALSE(virtualWrite<AlarmInDeviceInfo>(info, refused));
    EXPECT_FALSE(virtualRead<AlarmInDeviceInfo>("<X AlarmInId=\"1\" />", info));
    EXPECT_EQ(print(refused), "<X />\n");
}
