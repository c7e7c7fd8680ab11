// Reset and self-check: DeviceResetCommandInfo and MCUSelfCheckParam.

#include <gtest/gtest.h>

#include "DeviceResetCommandInfo.h"
#include "MCUSelfCheckParam.h"
#include "RecordTestSupport.h"

using namespace rt;

TEST(SelfCheckRecords, EdgeCases)
{
    // Each hold code becomes its own element, and the element and its attribute are both named
    // HoldType. An empty list still writes the HoldTypeList child.
    runWriteCases<DeviceResetCommandInfo>({
        {"no codes: an empty HoldTypeList", [] { return DeviceResetCommandInfo(); },
         "<DeviceResetCommandInfo>\n\t<HoldTypeList />\n</DeviceResetCommandInfo>\n"},
        {"codes 3 and 1 in order",
         [] {
             DeviceResetCommandInfo d;
             d.setHoldTypeList({3, 1});
             return d;
         },
         "<DeviceResetCommandInfo>\n"
         "\t<HoldTypeList>\n"
         "\t\t<HoldType HoldType=\"3\" />\n"
         "\t\t<HoldType HoldType=\"1\" />\n"
         "\t</HoldTypeList>\n"
         "</DeviceResetCommandInfo>\n"},
    });
    // MCUSelfCheckParam always writes its three children in the order PT, temperature, UART. Unset
    // members appear with zeros and an empty DeviceName.
    runWriteCases<MCUSelfCheckParam>({
        {"three children in order",
         [] {
             MCUSelfCheckParam m;
             PTCheckParam pt;
             pt.setMaxRetryTimes(3);
             m.setPTCheckParam(pt);
             return m;
         },
         "<MCUSelfCheckParam>\n"
         "\t<PTCheckParam MaxRetryTimes=\"3\" />\n"
         "\t<TemperatureCheckParam LowestTemperature=\"0\" PTMoveSpeedValue=\"0\" PTMoveTime=\"0\" "
         "PTMoveTryTimes=\"0\" />\n"
         "\t<UARTParam DeviceName=\"\" BaudRate=\"0\" DataBits=\"0\" StopBits=\"0\" Parity=\"0\" />\n"
         "</MCUSelfCheckParam>\n"},
    });

    // holds preloads the codes {7, 8}, and kept checks that a read left them unchanged.
    const auto holds = [](DeviceResetCommandInfo& d) { d.setHoldTypeList({7, 8}); };
    const auto kept = [](const DeviceResetCommandInfo& d) {
        EXPECT_EQ(d.getHoldTypeList(), (std::vector<int32_t>{7, 8}));
    };
    // A missing or empty HoldTypeList keeps the stored codes. Only HoldType elements that carry
    // the attribute are read, and other tags such as Hold and X are skipped. When HoldType
    // elements exist but none has the attribute, the list ends up empty.
    runReadCases<DeviceResetCommandInfo>({
        {"no HoldTypeList keeps the codes", holds, "<DeviceResetCommandInfo />", true, kept},
        {"an empty HoldTypeList keeps the codes", holds,
         "<DeviceResetCommandInfo><HoldTypeList /></DeviceResetCommandInfo>", true, kept},
        {"an item without its attribute is skipped", holds,
         "<DeviceResetCommandInfo><HoldTypeList><HoldType HoldType=\"1\" /><HoldType />"
         "<HoldType HoldType=\"3\" /></HoldTypeList></DeviceResetCommandInfo>",
         true, [](const DeviceResetCommandInfo& d) { EXPECT_EQ(d.getHoldTypeList(), (std::vector<int32_t>{1, 3})); }},
        {"elements of other tags are ignored", holds,
         "<DeviceResetCommandInfo><HoldTypeList><Hold HoldType=\"5\" /><HoldType HoldType=\"2\" />"
         "<X HoldType=\"6\" /></HoldTypeList></DeviceResetCommandInfo>",
         true, [](const DeviceResetCommandInfo& d) { EXPECT_EQ(d.getHoldTypeList(), (std::vector<int32_t>{2})); }},
        {"items that all lack the attribute empty it", holds,
         "<DeviceResetCommandInfo><HoldTypeList><HoldType /></HoldTypeList></DeviceResetCommandInfo>", true,
         [](const DeviceResetCommandInfo& d) { EXPECT_TRUE(d.getHoldTypeList().empty()); }},
    });

    // A child element that is absent keeps its member. A child that is present replaces its member
    // as a whole, so fields absent from the new UARTParam lose their preset values.
    runReadCases<MCUSelfCheckParam>({
        {"only UARTParam: the UART replaced, the others kept",
         [](MCUSelfCheckParam& m) {
             PTCheckParam pt;
             pt.setMaxRetryTimes(4);
             m.setPTCheckParam(pt);
             TemperatureCheckParam t;
             t.setLowestTemperature(-20);
             m.setTemperatureCheckParam(t);
             UARTParam u;
             u.setDeviceName("old");
             u.setParity(2);
             m.setUARTParam(u);
         },
         "<MCUSelfCheckParam><UARTParam DeviceName=\"/dev/ttyS1\" BaudRate=\"9600\" /></MCUSelfCheckParam>", true,
         [](const MCUSelfCheckParam& m) {
             EXPECT_EQ(m.getPTCheckParam().getMaxRetryTimes(), 4);
             EXPECT_EQ(m.getTemperatureCheckParam().getLowestTemperature(), -20);
             EXPECT_EQ(m.getUARTParam().getDeviceName(), "/dev/ttyS1");
             EXPECT_EQ(m.getUARTParam().getBaudRate(), 9600);
             // Parity was preset to 2 but reads as 0, because the whole UARTParam was replaced,
             // not merged.
             EXPECT_EQ(m.getUARTParam().getParity(), 0);
         }},
        {"all three children", {},
         "<MCUSelfCheckParam><PTCheckParam MaxRetryTimes=\"2\" /><TemperatureCheckParam PTMoveTime=\"30\" />"
         "<UARTParam /></MCUSelfCheckParam>",
         true,
         [](const MCUSelfCheckParam& m) {
             EXPECT_EQ(m.getPTCheckParam().getMaxRetryTimes(), 2);
             EXPECT_EQ(m.getTemperatureCheckParam().getPTMoveTime(), 30);
             // After a read, each nested member still reports its own type id: 236, 350 and 360.
             EXPECT_EQ(m.getPTCheckParam().getDomainType(), 236);
             EXPECT_EQ(m.getTemperatureCheckParam().getDomainType(), 350);
             EXPECT_EQ(m.getUARTParam().getDomainType(), 360);
         }},
    });

    // Copies carry the list and the three members, each keeping its type id.
    MCUSelfCheckParam a;
    UARTParam u;
    u.setBaudRate(115200);
    a.setUARTParam(u);
    MCUSelfCheckParam b;
    // Assignment keeps the outer type id 180 and copies the nested UART values together with their
    // type id 360.
    b = a;
    EXPECT_EQ(b.getDomainType(), 180);
    EXPECT_EQ(b.getUARTParam().getBaudRate(), 115200);
    EXPECT_EQ(b.getUARTParam().getDomainType(), 360);
}
