// Alarm service and sensor settings: AlarmServiceParam, AlarmParam,
// DiskAlarmParam, ManualAlarmParam, NetworkAlarmParam, PIRAlarmAbility and
// SystemAlarmParam.

#include <gtest/gtest.h>

#include "AlarmServiceParam.h"
#include "AlarmTestSupport.h"
#include "DiskAlarmParam.h"
#include "DiskAlarmParamV2.h"
#include "DomainVectorContainer.h"
#include "ManualAlarmParam.h"
#include "NetworkAlarmParam.h"
#include "RecordTestSupport.h"
#include "SystemAlarmParam.h"

using namespace rt;
using alarmtest::some;

// Each write case compares the whole printed element, so attribute order and the written defaults
// are part of the check.
TEST(AlarmSettings, EdgeCases)
{
    runWriteCases<AlarmServiceParam>({
        {"defaults", [] { return AlarmServiceParam(); },
         "<AlarmServiceParam AlarmCenterEnableFlag=\"false\" AlarmCenterServerIP=\"\" AlarmCenterServerPort=\"0\" "
         "IPProtoVer=\"0\" />\n"},
        {"the port as its unsigned value", [] {
             AlarmServiceParam r;
             // 65535 is the top of the port's unsigned range and is printed unsigned, not as -1.
             r.setAlarmCenterServerPort(65535);
             return r;
         },
         "<AlarmServiceParam AlarmCenterEnableFlag=\"false\" AlarmCenterServerIP=\"\" AlarmCenterServerPort=\"65535\" "
         "IPProtoVer=\"0\" />\n"},
    });
    // The event list child is written even when the list is empty.
    runWriteCases<NetworkAlarmParam>({
        {"an empty event list child", [] { return NetworkAlarmParam(); },
         "<NetworkAlarmParam Interval=\"0\">\n\t<NetworkAlarmEventList />\n</NetworkAlarmParam>\n"},
    });

    // Pairs a port attribute text with the value expected after it is read into the 16-bit port.
    struct Port
    {
        const char* text;
        uint16_t value;
    };
    // Reading wraps modulo 65536: "65536" gives 0, "70000" gives 70000 − 65536 = 4464, and "-1"
    // gives 65535, and none of these makes the read fail.
    for (const Port& p : {Port{"65535", 65535}, Port{"65536", 0}, Port{"70000", 4464}, Port{"-1", 65535}}) {
        SCOPED_TRACE(p.text);
        AlarmServiceParam r;
        ASSERT_TRUE(readInto(std::string("<A AlarmCenterServerPort=\"") + p.text + "\" />", r));
        EXPECT_EQ(r.getAlarmCenterServerPort(), p.value);
    }

    // The setup sets the lost-disk flag first, so seeing it false proves that a missing attribute
    // resets the flag instead of keeping it.
    runReadCases<SystemAlarmParam>({
        {"no attributes: three false flags", [](SystemAlarmParam& r) { r.setDiskLostAlarmEnableFlag(true); },
         "<S />", true,
         [](const SystemAlarmParam& r) {
             EXPECT_FALSE(r.getDiskFullAlarmEnableFlag());
             EXPECT_FALSE(r.getDiskIOErrorAlarmEnableFlag());
             EXPECT_FALSE(r.getDiskLostAlarmEnableFlag());
         }},
        {"TRUE reads true, other text false", nullptr,
         "<S DiskFullAlarmEnableFlag=\"TRUE\" DiskIOErrorAlarmEnableFlag=\"yes\" />", true,
         [](const SystemAlarmParam& r) {
             EXPECT_TRUE(r.getDiskFullAlarmEnableFlag());
             EXPECT_FALSE(r.getDiskIOErrorAlarmEnableFlag());
         }},
    });
    // The two preset events are dropped when the element has no NetworkAlarmEventList child, while
    // Interval is still read.
    runReadCases<NetworkAlarmParam>({
        {"no event list empties it", [](NetworkAlarmParam& r) { r.setNetworkAlarmEventList(some<NetworkAlarmEvent>(2)); },
         "<N Interval=\"5\" />", true,
         [](const NetworkAlarmParam& r) {
             EXPECT_EQ(r.getInterval(), 5);
             EXPECT_TRUE(r.getNetworkAlarmEventList().empty());
         }},
        {"three events of any tag", nullptr,
         "<N><NetworkAlarmEventList><A /><NetworkAlarmEvent /><B><NetworkAlarmSourceParam SourceID=\"3\" /></B>"
         "</NetworkAlarmEventList></N>",
         true,
         [](const NetworkAlarmParam& r) {
             // Every child of the list becomes an event whatever its tag; an event without a
             // source child keeps the type 5 that NetworkAlarmSourceParam presets.
             ASSERT_EQ(r.getNetworkAlarmEventList().size(), 3u);
             EXPECT_EQ(r.getNetworkAlarmEventList()[0].getNetworkAlarmSourceParam().getSourceType(), 5);
             EXPECT_EQ(r.getNetworkAlarmEventList()[2].getNetworkAlarmSourceParam().getSourceID(), 3);
         }},
    });

    DomainVectorContainer<ManualAlarmParam> manual;
    // Three default records write three ManualAlarmParam children, and reading an empty list
    // element back clears the container.
    manual.domainList().resize(3);
    Node node = newNode("ManualAlarmParamList");
    ASSERT_TRUE(virtualWrite<ManualAlarmParam>(manual, node));
    EXPECT_EQ(alarmtest::childTags(print(node)),
              (std::vector<std::string>{"ManualAlarmParam", "ManualAlarmParam", "ManualAlarmParam"}));
    ASSERT_TRUE(virtualRead<ManualAlarmParam>("<ManualAlarmParamList />", manual));
    EXPECT_TRUE(manual.domainList().empty());

    // The camera's disk alarm is another record.
    DiskAlarmParamV2 camera;
    Node refused = newNode("DiskAlarmParam");
    // The DiskAlarmParam mapper refuses the V2 record in both directions, and the target node is
    // left without attributes.
    EXPECT_FALSE(virtualWrite<DiskAlarmParam>(camera, refused));
    EXPECT_FALSE(virtualRead<DiskAlarmParam>("<DiskAlarmParam MaxDiskPercent=\"9\" />", camera));
    EXPECT_EQ(print(refused), "<DiskAlarmParam />\n");
}
