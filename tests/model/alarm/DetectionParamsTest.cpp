// Motion and occlusion detection parameters: DetectionArea,
// MotionDetectionParam, MotionDetectionParamV2, MotionDetectionAbility,
// MotionDetectionAbilityConfigure and OcclusionDetectionParam.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "DetectionArea.h"
#include "DomainContainer.h"
#include "DomainFactory.h"
#include "DomainVectorContainer.h"
#include "MotionDetectionAbility.h"
#include "MotionDetectionAbilityConfigure.h"
#include "MotionDetectionParam.h"
#include "MotionDetectionParamV2.h"
#include "OcclusionDetectionParam.h"
#include "RecordTestSupport.h"

using namespace rt;

namespace {
// Builds a V2 param with a 22 by 18 grid, sensitivity 4 and the three fixed bytes. The EXPECT
// requires setData to return 0, and the fixed content lets later copies and reads be compared byte
// for byte.
MotionDetectionParamV2 withBitmap()
{
    const std::uint8_t bytes[] = {0xff, 0x00, 0x0f};
    DetectionAreaV2 grid;
    grid.setWidthCellNumber(22);
    grid.setHighCellNumber(18);
    EXPECT_EQ(grid.setData(bytes, 3), 0);
    MotionDetectionParamV2 r;
    r.setSensitivity(4);
    r.setDetectionArea(grid);
    return r;
}
} // namespace

TEST(DetectionParams, EdgeCases)
{
    // The defaults write five false flags, four zero numbers and an empty DetectionAreaList child.
    runWriteCases<MotionDetectionParam>({
        {"defaults: five false flags, four zeros, an empty rectangle list", [] { return MotionDetectionParam(); },
         "<MotionDetectionParam ToUpCheckFlag=\"false\" ToDownCheckFlag=\"false\" ToLeftCheckFlag=\"false\" "
         "ToRightCheckFlag=\"false\" AreaMaskFlag=\"false\" CheckBlockNum=\"0\" Sensitivity=\"0\" "
         "ImageFormatId=\"0\" FrameInterval=\"0\">\n\t<DetectionAreaList />\n</MotionDetectionParam>\n"},
    });
    // With a bitmap the grid is written under DetectionArea, not a V2 name. DataLength is the byte
    // count 3, and Data carries the text form of the three bytes set in withBitmap.
    runWriteCases<MotionDetectionParamV2>({
        {"the cell bitmap under \"DetectionArea\"", withBitmap,
         "<MotionDetectionParamV2 CheckBlockNum=\"0\" Sensitivity=\"4\">\n"
         "\t<DetectionArea WidthCellNumber=\"22\" HighCellNumber=\"18\" DataLength=\"3\" Data=\"/wAP\" />\n"
         "</MotionDetectionParamV2>\n"},
    });
    // MotionDetectionStreamID defaults to 1, while the nine limits written after it default to 0.
    runWriteCases<MotionDetectionAbility>({
        {"defaults: stream 1", [] { return MotionDetectionAbility(); },
         "<MotionDetectionAbility MotionDetectionStreamID=\"1\" MaxSensitivity=\"0\" MinSensitivity=\"0\" "
         "DefaultSensitivity=\"0\" DefaultWidthCellNumber=\"0\" DefaultHighCellNumber=\"0\" "
         "MaxWidthCellNumber=\"0\" MinWidthCellNumber=\"0\" MaxHighCellNumber=\"0\" MinHighCellNumber=\"0\" />\n"},
    });
    // The configure form writes its own attribute order and spells the height fields with Height,
    // where the ability form uses High.
    runWriteCases<MotionDetectionAbilityConfigure>({
        {"its own order and \"Height\"", [] { return MotionDetectionAbilityConfigure(); },
         "<MotionDetectionAbilityConfigure MinSensitivity=\"0\" MaxSensitivity=\"0\" MaxWidthCellNumber=\"0\" "
         "MaxHeightCellNumber=\"0\" DefaultSensitivity=\"0\" DefaultWidthCellNumber=\"0\" "
         "DefaultHeightCellNumber=\"0\" />\n"},
    });

    // Generic lambda used for both MotionDetectionParam and OcclusionDetectionParam: two default
    // rectangles that the read is expected to discard or replace.
    const auto twoRects = [](auto& r) { r.setDetectionAreaList(std::vector<DetectionArea>(2)); };
    // With no DetectionAreaList child the two pre-set rectangles are dropped while Sensitivity 3
    // is read. In the second case the three children, whatever their tag, become three rectangles,
    // and attributes they lack read 0.
    runReadCases<MotionDetectionParam>({
        {"no rectangle list empties it", twoRects, "<M Sensitivity=\"3\" />", true,
         [](const MotionDetectionParam& r) {
             EXPECT_TRUE(r.getDetectionAreaList().empty());
             EXPECT_EQ(r.getSensitivity(), 3);
         }},
        {"rectangles of any tag, missing attributes 0", twoRects,
         "<M><DetectionAreaList><Rect TopX=\"1\" Width=\"5\" /><DetectionArea High=\"2\" />"
         "<X /></DetectionAreaList></M>",
         true,
         [](const MotionDetectionParam& r) {
             ASSERT_EQ(r.getDetectionAreaList().size(), 3u);
             EXPECT_EQ(r.getDetectionAreaList()[0].getTopX(), 1);
             EXPECT_EQ(r.getDetectionAreaList()[0].getWidth(), 5);
             EXPECT_EQ(r.getDetectionAreaList()[0].getHigh(), 0);
             EXPECT_EQ(r.getDetectionAreaList()[1].getHigh(), 2);
         }},
    });
    // The occlusion param follows the same rule: an element with no list child empties the pre-set
    // rectangles.
    runReadCases<OcclusionDetectionParam>({
        {"no rectangle list empties it", twoRects, "<O />", true,
         [](const OcclusionDetectionParam& r) { EXPECT_TRUE(r.getDetectionAreaList().empty()); }},
    });
    // A missing MotionDetectionStreamID reads as 1, matching the write default, while the pre-set
    // MaxSensitivity 9 drops to 0. An explicit 0 stays 0, so 1 is only the value for an absent
    // attribute.
    runReadCases<MotionDetectionAbility>({
        {"a missing stream reads 1, the others 0", [](MotionDetectionAbility& r) { r.setMaxSensitivity(9); },
         "<A />", true,
         [](const MotionDetectionAbility& r) {
             EXPECT_EQ(r.getMotionDetectionStreamID(), 1);
             EXPECT_EQ(r.getMaxSensitivity(), 0);
         }},
        {"a stream of 0 reads 0", nullptr, "<A MotionDetectionStreamID=\"0\" />", true,
         [](const MotionDetectionAbility& r) { EXPECT_EQ(r.getMotionDetectionStreamID(), 0); }},
    });
    // The reader takes MaxHeightCellNumber only, so the High spelling beside it is ignored and the
    // field stays 0 while the width is read.
    runReadCases<MotionDetectionAbilityConfigure>({
        {"\"MaxHighCellNumber\" is not read", nullptr, "<A MaxHighCellNumber=\"8\" MaxWidthCellNumber=\"6\" />", true,
         [](const MotionDetectionAbilityConfigure& r) {
             EXPECT_EQ(r.getMaxHeightCellNumber(), 0);
             EXPECT_EQ(r.getMaxWidthCellNumber(), 6);
         }},
    });
    // Check that the withBitmap grid survived the read: data present, three bytes long, width 22.
    const auto keepsBitmap = [](const MotionDetectionParamV2& r) {
        ASSERT_TRUE(r.getDetectionArea().getData().has_value());
        EXPECT_EQ(r.getDetectionArea().getDataLength(), 3);
        EXPECT_EQ(r.getDetectionArea().getWidthCellNumber(), 22);
    };
    // Unlike the rectangle list, an absent grid child keeps the grid. A grid whose Data does not
    // decode also keeps the whole grid, so its width 1 is not taken. A decodable grid replaces
    // everything: width 2, the bytes 1 and 2, and height 0 because the attribute is missing.
    runReadCases<MotionDetectionParamV2>({
        {"no grid child keeps the grid", [](MotionDetectionParamV2& r) { r = withBitmap(); },
         "<M Sensitivity=\"1\" />", true, keepsBitmap},
        {"a grid that does not decode keeps the grid", [](MotionDetectionParamV2& r) { r = withBitmap(); },
         "<M><DetectionArea WidthCellNumber=\"1\" DataLength=\"4\" Data=\"!!!!\" /></M>", true, keepsBitmap},
        {"a grid child replaces the grid", [](MotionDetectionParamV2& r) { r = withBitmap(); },
         "<M><DetectionArea WidthCellNumber=\"2\" DataLength=\"2\" Data=\"AQI=\" /></M>", true,
         [](const MotionDetectionParamV2& r) {
             EXPECT_EQ(r.getDetectionArea().getWidthCellNumber(), 2);
             EXPECT_EQ(r.getDetectionArea().getHighCellNumber(), 0);
             EXPECT_EQ(r.getDetectionArea().getData(), DetectionBitmap(std::vector<std::uint8_t>{1, 2}));
         }},
    });

    // Copies duplicate the bitmap.
    MotionDetectionParamV2 original = withBitmap();
    // After the copy the original is reset to a default param. The copy still holds all three
    // bytes and the original has no data, so the two do not share the bitmap.
    MotionDetectionParamV2 copy(original);
    original = MotionDetectionParamV2();
    EXPECT_EQ(copy.getDetectionArea().getData(), DetectionBitmap(std::vector<std::uint8_t>{0xff, 0x00, 0x0f}));
    EXPECT_FALSE(original.getDetectionArea().getData().has_value());
}

TEST(DetectionParams, ByNameAndLists)
{
    // At the top of a body "DetectionArea" is the rectangle.
    std::unique_ptr<BaseDomain> area(DomainFactory::createDomain("DetectionArea"));
    // The factory builds a record from its name. "DetectionArea" yields type id 95, and the list
    // built from "DetectionAreaList" reports 95 as its element type.
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->getDomainType(), 95);
    std::unique_ptr<BaseDomain> areas(DomainFactory::createDomain("DetectionAreaList"));
    ASSERT_NE(areas, nullptr);
    EXPECT_EQ(static_cast<DomainContainer&>(*areas).getElementDomainType(), 95);

    DomainVectorContainer<OcclusionDetectionParam> params;
    // Only the first of the two params gets sensitivity 1, so the written text shows the items
    // keep their order, each with its own empty rectangle list.
    params.domainList().resize(2);
    params.domainList()[0].setSensitivity(1);
    Node node = newNode("OcclusionDetectionParamList");
    ASSERT_TRUE(virtualWrite<OcclusionDetectionParam>(params, node));
    EXPECT_EQ(print(node), "<OcclusionDetectionParamList>\n"
                           "\t<OcclusionDetectionParam Sensitivity=\"1\">\n\t\t<DetectionAreaList />\n"
                           "\t</OcclusionDetectionParam>\n"
                           "\t<OcclusionDetectionParam Sensitivity=\"0\">\n\t\t<DetectionAreaList />\n"
                           "\t</OcclusionDetectionParam>\n"
                           "</OcclusionDetectionParamList>\n");
}
