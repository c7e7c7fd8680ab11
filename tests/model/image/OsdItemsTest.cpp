// On-screen display items, areas and colours.

#include <gtest/gtest.h>

#include "OSDInfo.h"
#include "RecordTestSupport.h"

using namespace rt;

TEST(OsdItems, EdgeCases)
{
    runWriteCases<OSDInfo>({
        {"attributes in order, every one written", [] { return OSDInfo(); },
         "<OSDInfo AreaID=\"0\" ArrowID=\"0\" Type=\"0\" EnableFlag=\"false\" ShowMode=\"0\" Info=\"\" />\n"},
    });
    runReadCases<OSDInfo>({
        {"silent: a missing attribute resets its field",
         [](OSDInfo& r) {
             r.setAreaID(4);
             r.setInfo("old");
         },
         "<OSDInfo ArrowID=\"2\" EnableFlag=\"TRUE\" />", true,
         [](const OSDInfo& r) {
             EXPECT_EQ(r.getAreaID(), 0);
             EXPECT_EQ(r.getArrowID(), 2);
             EXPECT_TRUE(r.getEnableFlag());
             EXPECT_EQ(r.getInfo(), "");
         }},
    });
}
