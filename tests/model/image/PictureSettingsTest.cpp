// Picture adjustment, sensor, working modes and infrared power: VideoQuality,
// SensorAbility, WorkingMode, WorkingModeAbility, IRPowerItem and
// IRPowerParamV2.

#include <gtest/gtest.h>

#include "DomainVectorContainer.h"
#include "IRPowerItem.h"
#include "IRPowerParamV2.h"
#include "RecordTestSupport.h"
#include "SensorAbility.h"
#include "VideoQuality.h"
#include "WorkingMode.h"
#include "WorkingModeAbility.h"

using namespace rt;

namespace {

// Checks the picture quality, sensor, working-mode and infrared power records against their exact
// XML text, using the same build-then-print and seed-then-read cases as the other record tests.
// The power helper fills only ZoomUp and FarIrPower, so the mid and near powers print as 0. Lists
// print as a named wrapper holding one child per item. On reading, the wrapper tag must match
// exactly, while for the lists tried here any element child inside it becomes an item. The last
// part drives the IRPowerItem and IRPowerParamV2 coders through their virtual calls.
IRPowerItem power(int32_t zoom, int32_t far)
{
    IRPowerItem p;
    p.setZoomUp(zoom);
    p.setFarIrPower(far);
    return p;
}

} // namespace

TEST(PictureSettings, EdgeCases)
{
    // The six attributes always print in the same order, unset ones as 0, and the negative
    // Sharpness keeps its sign.
    runWriteCases<VideoQuality>({
        {"six attributes in order",
         [] {
             VideoQuality q;
             q.setCameraId(1);
             q.setHue(50);
             q.setSharpness(-1);
             return q;
         },
         "<VideoQuality CameraId=\"1\" Contrast=\"0\" Brightness=\"0\" Hue=\"50\" Saturation=\"0\" "
         "Sharpness=\"-1\" />\n"},
    });
    // With no modes, the WorkingModeList wrapper still appears, self-closed.
    runWriteCases<WorkingModeAbility>({
        {"no modes: an empty WorkingModeList", [] { return WorkingModeAbility(); },
         "<WorkingModeAbility>\n\t<WorkingModeList />\n</WorkingModeAbility>\n"},
    });
    // The list wrapper is tagged IrPowerList, while each item is tagged IRPowerItem; the two names
    // differ in letter case as well as in length.
    runWriteCases<IRPowerParamV2>({
        {"items tagged IRPowerItem under IrPowerList",
         [] {
             IRPowerParamV2 p;
             p.setIrPowerList({power(1, 10), power(2, 20)});
             return p;
         },
         "<IRPowerParamV2>\n"
         "\t<IrPowerList>\n"
         "\t\t<IRPowerItem ZoomUp=\"1\" FarIrPower=\"10\" MidIrPower=\"0\" NearIrPower=\"0\" />\n"
         "\t\t<IRPowerItem ZoomUp=\"2\" FarIrPower=\"20\" MidIrPower=\"0\" NearIrPower=\"0\" />\n"
         "\t</IrPowerList>\n"
         "</IRPowerParamV2>\n"},
    });

    // The seeded CameraId 2, Contrast 3 and Sharpness 4 all return to 0, so every absent attribute
    // is reset rather than kept.
    runReadCases<VideoQuality>({
        {"only Brightness: the others 0",
         [](VideoQuality& q) {
             q.setCameraId(2);
             q.setContrast(3);
             q.setSharpness(4);
         },
         "<VideoQuality Brightness=\"60\" />", true,
         [](const VideoQuality& q) {
             EXPECT_EQ(q.getBrightness(), 60);
             EXPECT_EQ(q.getCameraId(), 0);
             EXPECT_EQ(q.getContrast(), 0);
             EXPECT_EQ(q.getHue(), 0);
             EXPECT_EQ(q.getSaturation(), 0);
             EXPECT_EQ(q.getSharpness(), 0);
         }},
    });
    runReadCases<SensorAbility>({
        {"one number", {}, "<SensorAbility SensorControllerOpenType=\"2\" />", true,
         [](const SensorAbility& s) { EXPECT_EQ(s.getSensorControllerOpenType(), 2); }},
    });
    // "ModeId" with a lower-case d does not match ModeID. The seeded 4 is reset to 0, while
    // ModeName is still read.
    runReadCases<WorkingMode>({
        {"names are matched with their letter case", [](WorkingMode& m) { m.setModeID(4); },
         "<WorkingMode ModeId=\"3\" ModeName=\"day\" />", true,
         [](const WorkingMode& m) {
             EXPECT_EQ(m.getModeID(), 0);
             EXPECT_EQ(m.getModeName(), "day");
         }},
    });

    // This seeds two default modes, so each case shows whether the list was cleared or replaced.
    const auto modes = [](WorkingModeAbility& a) { a.setWorkingModeList({WorkingMode(), WorkingMode()}); };
    runReadCases<WorkingModeAbility>({
        {"no WorkingModeList empties the modes", modes, "<WorkingModeAbility />", true,
         [](const WorkingModeAbility& a) { EXPECT_TRUE(a.getWorkingModeList().empty()); }},
        {"one mode per element child, whatever its tag", modes,
         "<WorkingModeAbility><WorkingModeList><Mode ModeID=\"1\" /><WorkingMode ModeID=\"2\" />"
         "<WorkingMode ModeID=\"3\" /></WorkingModeList></WorkingModeAbility>",
         true,
         [](const WorkingModeAbility& a) {
             // The three children, one of them tagged Mode, yield three modes in document order,
             // replacing the seeded two.
             ASSERT_EQ(a.getWorkingModeList().size(), 3u);
             EXPECT_EQ(a.getWorkingModeList()[0].getModeID(), 1);
             EXPECT_EQ(a.getWorkingModeList()[2].getModeID(), 3);
         }},
    });
    // Only a wrapper tagged IrPowerList is read. An IRPowerItemList child is ignored, and the
    // seeded item is cleared exactly as if the list were missing.
    runReadCases<IRPowerParamV2>({
        {"items under IRPowerItemList are not read", [](IRPowerParamV2& p) { p.setIrPowerList({power(1, 1)}); },
         "<IRPowerParamV2><IRPowerItemList><IRPowerItem ZoomUp=\"5\" /></IRPowerItemList></IRPowerParamV2>", true,
         [](const IRPowerParamV2& p) { EXPECT_TRUE(p.getIrPowerList().empty()); }},
        {"items under IrPowerList", {},
         "<IRPowerParamV2><IrPowerList><IRPowerItem ZoomUp=\"5\" NearIrPower=\"7\" /></IrPowerList></IRPowerParamV2>",
         true,
         [](const IRPowerParamV2& p) {
             ASSERT_EQ(p.getIrPowerList().size(), 1u);
             EXPECT_EQ(p.getIrPowerList()[0].getZoomUp(), 5);
             EXPECT_EQ(p.getIrPowerList()[0].getNearIrPower(), 7);
         }},
    });

    // A foreign record; a list container of items.
    Node node = newNode("IRPowerParamV2");
    // Handing an IRPowerItem to the IRPowerParamV2 coder fails, and the node is printed with no
    // attributes or children.
    EXPECT_FALSE(virtualWrite<IRPowerParamV2>(power(1, 2), node));
    EXPECT_EQ(print(node), "<IRPowerParamV2 />\n");

    DomainVectorContainer<IRPowerItem> items;
    items.domainList() = {power(1, 2)};
    Node list = newNode("IRPowerItemList");
    ASSERT_TRUE(virtualWrite<IRPowerItem>(items, list));
    EXPECT_EQ(print(list),
              "<IRPowerItemList>\n\t<IRPowerItem ZoomUp=\"1\" FarIrPower=\"2\" MidIrPower=\"0\" NearIrPower=\"0\" />\n"
              "</IRPowerItemList>\n");
    // The container coder reads children A and B as items by position, replacing the one item it
    // wrote with two.
    ASSERT_TRUE(virtualRead<IRPowerItem>("<IRPowerItemList><A ZoomUp=\"3\" /><B ZoomUp=\"4\" /></IRPowerItemList>",
                                         items));
    ASSERT_EQ(items.domainList().size(), 2u);
    EXPECT_EQ(items.domainList()[1].getZoomUp(), 4);
}
