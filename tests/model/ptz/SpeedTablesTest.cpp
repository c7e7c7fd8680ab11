// PTZ speed tables: PTZStageToSpeedParam, PTZSpeedParam, MagnifyPTSpeedParam
// and PTSpeedTable.

#include <gtest/gtest.h>

#include <vector>

#include "MagnifyPTSpeedParam.h"
#include "PTSpeedTable.h"
#include "PTZSpeedParam.h"
#include "PTZStageToSpeedParam.h"
#include "RecordTestSupport.h"

using namespace rt;

namespace
{
// Builds one speed-table row from a stage and its pan and tilt speeds.
PTZStageToSpeedParam stage(int s, int pan, int tilt)
{
    PTZStageToSpeedParam r;
    r.setStage(s);
    r.setPanSpeed(pan);
    r.setTiltSpeed(tilt);
    return r;
}
} // namespace

TEST(PtzSpeedTables, EdgeCases)
{
    // The setup stores stage 1 with speeds 2 and 3, so reading only Stage 4 shows that both
    // missing speeds are reset to 0.
    runReadCases<PTZStageToSpeedParam>({
        {"only a stage: both speeds 0", [](PTZStageToSpeedParam& r) { r = stage(1, 2, 3); },
         "<PTZStageToSpeedParam Stage=\"4\" />", true,
         [](const PTZStageToSpeedParam& r) {
             EXPECT_EQ(r.getStage(), 4);
             EXPECT_EQ(r.getPanSpeed(), 0);
             EXPECT_EQ(r.getTiltSpeed(), 0);
         }},
    });
    // Rows that share a stage value are neither merged nor dropped; the pan speeds 10 and 5 stay
    // in document order.
    runReadCases<PTZSpeedParam>({
        {"two rows with one stage both stay, in order", {},
         "<PTZSpeedParam><SpeedList><PTZStageToSpeedParam Stage=\"2\" PanSpeed=\"10\" />"
         "<PTZStageToSpeedParam Stage=\"2\" PanSpeed=\"5\" /></SpeedList></PTZSpeedParam>",
         true,
         [](const PTZSpeedParam& r) {
             ASSERT_EQ(r.getSpeedList().size(), 2u);
             EXPECT_EQ(r.getSpeedList()[0].getPanSpeed(), 10);
             EXPECT_EQ(r.getSpeedList()[1].getPanSpeed(), 5);
         }},
    });

    // Defaults, deep copies and type ids.
    const PTZSpeedParam defaults;
    EXPECT_EQ(defaults.getDomainType(), 254);
    // The OR of the six getters is 0 only when each of them is 0.
    EXPECT_EQ(defaults.getPanStepPeriod() | defaults.getTiltStepPeriod() | defaults.getPanGotoMaxSpeed() |
                  defaults.getTiltGotoMaxSpeed() | defaults.getMinSpeed() | defaults.getMaxSpeed(),
              0);
    EXPECT_FALSE(defaults.getEnable());
    EXPECT_TRUE(defaults.getSpeedList().empty());
    PTZSpeedParam filled;
    filled.setSpeedList({stage(1, 2, 3), stage(2, 4, 6)});
    PTZSpeedParam copy(filled);
    // The row is edited in a local vector and stored back into the copy. The original's first pan
    // speed staying 2 shows the copy's rows are separate, and the untouched second row keeps tilt
    // 6.
    std::vector<PTZStageToSpeedParam> rows = copy.getSpeedList();
    rows[0].setPanSpeed(99);
    copy.setSpeedList(rows);
    EXPECT_EQ(filled.getSpeedList()[0].getPanSpeed(), 2);
    EXPECT_EQ(copy.getSpeedList()[1].getTiltSpeed(), 6);

    const PTSpeedTable table;
    EXPECT_EQ(table.getSpeedType(), 0);
    EXPECT_TRUE(table.getMagnifyPTSpeedParamList().empty());
    PTSpeedTable tableFilled;
    tableFilled.setMagnifyPTSpeedParamList(std::vector<MagnifyPTSpeedParam>(1));
    // The copy constructor keeps both the table's type id and the type id of the element copied
    // into it.
    PTSpeedTable tableCopy(tableFilled);
    EXPECT_EQ(tableCopy.getDomainType(), 1880);
    EXPECT_EQ(tableCopy.getMagnifyPTSpeedParamList()[0].getDomainType(), 1879);
    const MagnifyPTSpeedParam magnify;
    // A temporary made by copy construction keeps the record's type id.
    EXPECT_EQ(MagnifyPTSpeedParam(magnify).getDomainType(), 1879);
    EXPECT_EQ(PTZStageToSpeedParam().getDomainType(), 255);
}
