// The regions of the analytics rules.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "AbnormalSpeedRegionParam.h"
#include "ConverseRegionParam.h"
#include "LoiterRegionParam.h"
#include "MultiLoiterRegionParam.h"
#include "MultiTripWireRegionParam.h"
#include "NoParkingRegionParam.h"
#include "ObjLeftRegionParam.h"
#include "ObjMovedRegionParam.h"
#include "PerimeterRegionParam.h"
#include "RecordTestSupport.h"
#include "TripWireRegionParam.h"

using namespace rt;

namespace
{
// The five target attributes a Loiter region reads before MinTime.
const char* const kLoiterAttrs =
    "TargetTypeConstrain=\"true\" TargetType=\"2\" TargetSizeConstrain=\"true\" MinTargetSize=\"3\" "
    "MaxTargetSize=\"4\"";
// The six attributes a multi-tripwire region reads before its two directions, with TimeInterval 5.
const char* const kMultiTripWireAttrs =
    "TargetTypeConstrain=\"false\" TargetType=\"0\" TargetSizeConstrain=\"false\" MinTargetSize=\"0\" "
    "MaxTargetSize=\"0\" TimeInterval=\"5\"";

// A three-point polygon, so a kept region shows as size 3 in the checks.
PolygonArea regionTriangle()
{
    PolygonArea p;
    p.addPoint(1, 1);
    p.addPoint(2, 1);
    p.addPoint(1, 2);
    return p;
}

// Only start X and end Y take the value, the other coordinates stay 0; a value of 7.5 writes as 7
// in the multi-tripwire case.
LineCross regionLine(float value)
{
    LineCross l;
    l.setLineCrossStartX(value);
    l.setLineCrossEndY(value);
    return l;
}

// What reading an element without attributes prints, for a region type.
template <class T>
std::string regionFirstMissing()
{
    // A region read fails on an element without attributes; the printed text names the first
    // attribute that type reads.
    T r;
    Output out;
    EXPECT_FALSE(readInto("<R />", r));
    return out.take();
}
} // namespace

TEST(AnalyticsRuleRegions, EdgeCases)
{
    // The empty polygon writes as a self-closing Region; the grid without data writes DataLength 0
    // and no Data attribute.
    runWriteCases<PerimeterRegionParam>({
        {"defaults: six attributes, an empty polygon, a grid without bitmap", [] { return PerimeterRegionParam(); },
         "<PerimeterRegionParam Sensitivity=\"0\" TargetTypeConstrain=\"false\" TargetType=\"0\" "
         "TargetSizeConstrain=\"false\" MinTargetSize=\"0\" MaxTargetSize=\"0\">\n"
         "\t<Region />\n"
         "\t<DetectionAreaV2 WidthCellNumber=\"0\" HighCellNumber=\"0\" DataLength=\"0\" />\n"
         "</PerimeterRegionParam>\n"},
    });
    runWriteCases<TripWireRegionParam>({
        {"defaults: seven attributes and the line at 0", [] { return TripWireRegionParam(); },
         "<TripWireRegionParam TargetTypeConstrain=\"false\" TargetType=\"0\" TargetSizeConstrain=\"false\" "
         "MinTargetSize=\"0\" MaxTargetSize=\"0\" IsBidirection=\"false\" TriggerDirection=\"0\">\n"
         "\t<TripWireLine LineCrossStartX=\"0\" LineCrossStartY=\"0\" LineCrossEndX=\"0\" LineCrossEndY=\"0\" />\n"
         "</TripWireRegionParam>\n"},
    });
    // Directions write as plain ints, including the negative -1.
    runWriteCases<MultiTripWireRegionParam>({
        {"directions as ints, two lines", [] {
             MultiTripWireRegionParam r;
             r.setTriggerDirection1(2);
             r.setTriggerDirection2(-1);
             r.setLineCross1(regionLine(7.5f));
             return r;
         },
         std::string("<MultiTripWireRegionParam ") +
             "TargetTypeConstrain=\"false\" TargetType=\"0\" TargetSizeConstrain=\"false\" MinTargetSize=\"0\" "
             "MaxTargetSize=\"0\" TimeInterval=\"0\" TriggerDirection1=\"2\" TriggerDirection2=\"-1\">\n"
             "\t<LineCross1 LineCrossStartX=\"7\" LineCrossStartY=\"0\" LineCrossEndX=\"0\" LineCrossEndY=\"7\" />\n"
             "\t<LineCross2 LineCrossStartX=\"0\" LineCrossStartY=\"0\" LineCrossEndX=\"0\" LineCrossEndY=\"0\" />\n"
             "</MultiTripWireRegionParam>\n"},
    });
    // This region writes its path flag as AnalysisPath, while the Loiter region reads
    // IsAnalysisPath.
    runWriteCases<MultiLoiterRegionParam>({
        {"the path flag without Is", [] { return MultiLoiterRegionParam(); },
         "<MultiLoiterRegionParam TargetSizeConstrain=\"false\" MinTargetSize=\"0\" MaxTargetSize=\"0\" "
         "MinTime=\"0\" AnalysisPath=\"false\" ForbiddenType=\"false\" Minimum=\"0\" Maximum=\"0\">\n"
         "\t<Region />\n</MultiLoiterRegionParam>\n"},
    });
    // The float angle writes with six decimals, so 12.5 becomes "12.500000"; the read case below
    // parses it back to 12.5.
    runWriteCases<ConverseRegionParam>({
        {"the angle with six decimals", [] {
             ConverseRegionParam r;
             r.setConverseAngle(12.5f);
             return r;
         },
         "<ConverseRegionParam TargetTypeConstrain=\"false\" TargetType=\"0\" TargetSizeConstrain=\"false\" "
         "MinTargetSize=\"0\" MaxTargetSize=\"0\" ConverseAngle=\"12.500000\">\n\t<Region />\n"
         "</ConverseRegionParam>\n"},
    });

    // Setup holding a triangle, so each case shows whether the read kept or replaced the polygon.
    const auto triangle = [](LoiterRegionParam& r) { r.setRegion(regionTriangle()); };
    // Every Loiter attribute; cases append either " />" or the children and closing tag.
    const std::string loiterFull = std::string("<R ") + kLoiterAttrs + " MinTime=\"5\" IsAnalysisPath=\"true\"";
    runReadCases<LoiterRegionParam>({
        {"no Region child: the polygon kept", triangle, loiterFull + " />", true,
         [](const LoiterRegionParam& r) {
             // Without a Region child the held polygon stays, while the attributes are still read.
             EXPECT_EQ(r.getRegion().getPoints().size(), 3u);
             EXPECT_TRUE(r.getIsAnalysisPath());
         }},
        {"a Region without points does not read and is ignored", triangle, loiterFull + "><Region /></R>", true,
         [](const LoiterRegionParam& r) { EXPECT_EQ(r.getRegion().getPoints().size(), 3u); }},
        {"a Region with points replaces the polygon", triangle,
         loiterFull + "><Region><P Xval=\"4\" Yval=\"5\" /></Region></R>", true,
         [](const LoiterRegionParam& r) {
             // One point with tag P replaces all three held points.
             EXPECT_EQ(r.getRegion().getPoints(), std::vector<KVPoint>{KVPoint(4, 5)});
         }},
        {"no MinTime: its line; the five values before it stored, nothing after read", triangle,
         std::string("<R ") + kLoiterAttrs + " IsAnalysisPath=\"true\"><Region><P /></Region></R>", false,
         [](const LoiterRegionParam& r) {
             // Values before MinTime are stored even though the read returns false.
             EXPECT_TRUE(r.getTargetTypeConstrain());
             EXPECT_EQ(r.getMaxTargetSize(), 4);
             // IsAnalysisPath comes after MinTime, so it stays false, and the Region child with
             // its point is not read.
             EXPECT_FALSE(r.getIsAnalysisPath());
             EXPECT_EQ(r.getRegion().getPoints().size(), 3u);
         },
         "LoiterRegionParamXml::parseDomainXmlNode get MinTime failed \n"},
        {"TRUE reads true; yes reads false and the read goes on", nullptr,
         "<R TargetTypeConstrain=\"TRUE\" TargetType=\"1\" TargetSizeConstrain=\"yes\" MinTargetSize=\"1\" "
         "MaxTargetSize=\"1\" MinTime=\"1\" IsAnalysisPath=\"1\" />",
         true,
         [](const LoiterRegionParam& r) {
             EXPECT_TRUE(r.getTargetTypeConstrain());
             EXPECT_FALSE(r.getTargetSizeConstrain());
             // "1" does not count as true for a flag.
             EXPECT_FALSE(r.getIsAnalysisPath());
         }},
    });

    // Setup with directions 8 and 9 and lines built from 1 and 2, so a kept value can be told from
    // a read one.
    const auto lines = [](MultiTripWireRegionParam& r) {
        r.setTriggerDirection1(8);
        r.setTriggerDirection2(9);
        r.setLineCross1(regionLine(1));
        r.setLineCross2(regionLine(2));
    };
    const std::string multiTripWire = std::string("<R ") + kMultiTripWireAttrs;
    runReadCases<MultiTripWireRegionParam>({
        {"directions read as floats, truncated toward zero", lines,
         multiTripWire + " TriggerDirection1=\"2.9\" TriggerDirection2=\"-1.5\" />", true,
         [](const MultiTripWireRegionParam& r) {
             // Directions are read as floats and truncated toward zero: 2.9 gives 2 and -1.5 gives
             // -1.
             EXPECT_EQ(r.getTriggerDirection1(), 2);
             EXPECT_EQ(r.getTriggerDirection2(), -1);
             EXPECT_EQ(r.getTimeInterval(), 5);
         }},
        {"a direction missing: kept, no line; no number: 0", lines,
         multiTripWire + " TriggerDirection2=\"up\" />", true,
         [](const MultiTripWireRegionParam& r) {
             // The absent TriggerDirection1 keeps 8 and prints nothing; "up" has no number and
             // gives 0.
             EXPECT_EQ(r.getTriggerDirection1(), 8);
             EXPECT_EQ(r.getTriggerDirection2(), 0);
         }},
        {"a direction beyond the int range saturates; NaN gives 0", lines,
         multiTripWire + " TriggerDirection1=\"-1e12\" TriggerDirection2=\"nan\" />", true,
         [](const MultiTripWireRegionParam& r) {
             // -1e12 is below the int range and clamps to its minimum, -2147483648; "nan" gives 0.
             EXPECT_EQ(r.getTriggerDirection1(), -2147483647 - 1);
             EXPECT_EQ(r.getTriggerDirection2(), 0);
         }},
        {"LineCross2 without LineCross1: both lines kept", lines,
         multiTripWire + "><LineCross2 LineCrossStartX=\"5\" /></R>", true,
         [](const MultiTripWireRegionParam& r) {
             // LineCross2 alone is ignored, so both held lines stay.
             EXPECT_EQ(r.getLineCross1().getLineCrossStartX(), 1.0f);
             EXPECT_EQ(r.getLineCross2().getLineCrossStartX(), 2.0f);
         }},
        {"both lines, each whole", lines,
         multiTripWire + "><LineCross2 LineCrossEndX=\"6\" /><LineCross1 LineCrossStartX=\"5\" /></R>", true,
         [](const MultiTripWireRegionParam& r) {
             // Child order does not matter, and each line is replaced whole: attributes missing
             // from its element become 0 rather than keeping the held values.
             EXPECT_EQ(r.getLineCross1().getLineCrossStartX(), 5.0f);
             EXPECT_EQ(r.getLineCross1().getLineCrossEndY(), 0.0f);
             EXPECT_EQ(r.getLineCross2().getLineCrossStartX(), 0.0f);
             EXPECT_EQ(r.getLineCross2().getLineCrossEndX(), 6.0f);
         }},
        {"no TimeInterval: its line, the directions not read", lines,
         "<R TargetTypeConstrain=\"true\" TargetType=\"0\" TargetSizeConstrain=\"false\" MinTargetSize=\"0\" "
         "MaxTargetSize=\"0\" TriggerDirection1=\"1\" />",
         false, [](const MultiTripWireRegionParam& r) { EXPECT_EQ(r.getTriggerDirection1(), 8); },
         "MultiTripWireRegionParamXml::parseDomainXmlNode get TimeInterval failed \n"},
    });
    runReadCases<ConverseRegionParam>({
        {"the angle back as 12.5", nullptr,
         "<R TargetTypeConstrain=\"false\" TargetType=\"0\" TargetSizeConstrain=\"false\" MinTargetSize=\"0\" "
         "MaxTargetSize=\"0\" ConverseAngle=\"12.500000\" />",
         true, [](const ConverseRegionParam& r) { EXPECT_EQ(r.getConverseAngle(), 12.5f); }},
    });
    runReadCases<PerimeterRegionParam>({
        {"the grid child read when present", nullptr,
         "<R Sensitivity=\"3\" TargetTypeConstrain=\"false\" TargetType=\"0\" TargetSizeConstrain=\"false\" "
         "MinTargetSize=\"0\" MaxTargetSize=\"0\"><DetectionAreaV2 WidthCellNumber=\"22\" DataLength=\"1\" "
         "Data=\"Bw==\" /></R>",
         true,
         [](const PerimeterRegionParam& r) {
             // When the grid child is present it is read, with WidthCellNumber and DataLength
             // taken from its attributes.
             EXPECT_EQ(r.getSensitivity(), 3);
             EXPECT_EQ(r.getDetectionAreaV2().getWidthCellNumber(), 22);
             EXPECT_EQ(r.getDetectionAreaV2().getDataLength(), 1);
         }},
    });

    // The line of each region for an element without attributes: its first.
    struct MissingCase
    {
        // Returns the text printed by the failing read.
        std::function<std::string()> read;
        const char* printed;
    };
    // The first attribute read differs by type: for example, Sensitivity for Perimeter and
    // MinTargetSize for ObjLeft.
    const MissingCase missing[] = {
        {regionFirstMissing<PerimeterRegionParam>, "PerimeterRegionParamXml::parseDomainXmlNode get Sensitivity failed \n"},
        {regionFirstMissing<TripWireRegionParam>,
         "TripWireRegionParamXml::parseDomainXmlNode get TargetTypeConstrain failed \n"},
        {regionFirstMissing<MultiLoiterRegionParam>,
         "MultiLoiterRegionParamXml::parseDomainXmlNode get TargetSizeConstrain failed \n"},
        {regionFirstMissing<ObjLeftRegionParam>, "ObjLeftRegionParamXml::parseDomainXmlNode get MinTargetSize failed \n"},
        {regionFirstMissing<ObjMovedRegionParam>, "ObjMovedRegionParamXml::parseDomainXmlNode get MinTargetSize failed \n"},
        {regionFirstMissing<NoParkingRegionParam>,
         "NoParkingRegionParamXml::parseDomainXmlNode get MinTargetSize failed \n"},
        {regionFirstMissing<AbnormalSpeedRegionParam>,
         "AbnormalSpeedRegionParamXml::parseDomainXmlNode get TargetTypeConstrain failed \n"},
    };
    for (const MissingCase& c : missing)
        EXPECT_EQ(c.read(), c.printed);
    AbnormalSpeedRegionParam speed;
    Output out;
    // Every attribute up to MinRate is present, so the read fails only on MaxRate.
    EXPECT_FALSE(readInto("<R TargetTypeConstrain=\"false\" TargetType=\"0\" TargetSizeConstrain=\"false\" "
                          "MinTargetSize=\"0\" MaxTargetSize=\"0\" RateLimitingType=\"1\" MinRate=\"2\" />",
                          speed));
    EXPECT_EQ(out.take(), "AbnormalSpeedRegionParamXml::parseDomainXmlNode get MaxRate failed \n");
    // MinRate was stored before the failure.
    EXPECT_EQ(speed.getMinRate(), 2);

    // Type tests, copies.
    Node node = newNode("R");
    // A record of another region type is refused by the Perimeter write.
    EXPECT_FALSE(virtualWrite<PerimeterRegionParam>(TripWireRegionParam(), node));
    ObjMovedRegionParam target;
    // An ObjLeft read into an ObjMoved record is refused, so MinTime keeps its fresh value 0.
    EXPECT_FALSE(virtualRead<ObjLeftRegionParam>("<R MinTargetSize=\"1\" MaxTargetSize=\"1\" MinTime=\"1\" />", target));
    EXPECT_EQ(target.getMinTime(), 0);
    PerimeterRegionParam region;
    region.setRegion(regionTriangle());
    const std::uint8_t bytes[] = {1, 2};
    DetectionAreaV2 grid;
    // The grid holds two bytes, so its DataLength is 2, which the copy must carry.
    grid.setData(bytes, 2);
    region.setDetectionAreaV2(grid);
    PerimeterRegionParam copy(region);
    // The copy carries the region's type id 2029 along with its polygon and grid.
    EXPECT_EQ(copy.getDomainType(), 2029);
    EXPECT_EQ(copy.getRegion().getPoints().size(), 3u);
    EXPECT_EQ(copy.getDetectionAreaV2().getDataLength(), 2);
}
