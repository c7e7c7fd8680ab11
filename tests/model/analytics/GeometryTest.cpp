// Analytics geometry: polygons of points and lines carried as whole numbers
// (the detection bitmap: DetectionAreaV2Test.cpp).

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "LineCross.h"
#include "PolygonArea.h"
#include "RecordTestSupport.h"

using namespace rt;

namespace
{
// Builds a line from four float coordinates, start point then end point.
LineCross geometryLine(float x1, float y1, float x2, float y2)
{
    LineCross l;
    l.setLineCrossStartX(x1);
    l.setLineCrossStartY(y1);
    l.setLineCrossEndX(x2);
    l.setLineCrossEndY(y2);
    return l;
}

void expectGeometryLine(const LineCross& l, float x1, float y1, float x2, float y2)
{
    // Exact float comparison holds here because every expected value is a whole number that a
    // float carries exactly.
    EXPECT_EQ(l.getLineCrossStartX(), x1);
    EXPECT_EQ(l.getLineCrossStartY(), y1);
    EXPECT_EQ(l.getLineCrossEndX(), x2);
    EXPECT_EQ(l.getLineCrossEndY(), y2);
}
} // namespace

TEST(AnalyticsGeometry, EdgeCases)
{
    // Written coordinates are ints. 12.9 becomes 12 and -0.5 becomes 0, truncating toward zero.
    // 1e20 and -1e20 saturate at the int limits, NaN becomes 0, and -2.99 becomes -2.
    runWriteCases<LineCross>({
        {"coordinates written truncated toward zero", [] { return geometryLine(12.9f, -0.5f, 3.0f, 4.0f); },
         "<LineCross LineCrossStartX=\"12\" LineCrossStartY=\"0\" LineCrossEndX=\"3\" LineCrossEndY=\"4\" />\n"},
        {"out of the int range saturated, NaN as 0", [] { return geometryLine(1e20f, -1e20f, NAN, -2.99f); },
         "<LineCross LineCrossStartX=\"2147483647\" LineCrossStartY=\"-2147483648\" LineCrossEndX=\"0\" "
         "LineCrossEndY=\"-2\" />\n"},
    });
    // Reading parses ints, so "2.9" gives 2, and a junk or missing attribute gives 0 even over a
    // preset 9; the read still succeeds.
    runReadCases<LineCross>({
        {"whole numbers back as floats", nullptr,
         "<L LineCrossStartX=\"12\" LineCrossStartY=\"0\" LineCrossEndX=\"3\" LineCrossEndY=\"4\" />", true,
         [](const LineCross& l) { expectGeometryLine(l, 12, 0, 3, 4); }},
        {"read as ints: decimals cut, junk and missing 0",
         [](LineCross& l) { l = geometryLine(9, 9, 9, 9); }, "<L LineCrossStartX=\"2.9\" LineCrossEndY=\"x\" />",
         true, [](const LineCross& l) { expectGeometryLine(l, 2, 0, 0, 0); }},
    });

    // Unlike the line coordinates, point coordinates keep their fraction and are written with six
    // decimals.
    runWriteCases<PolygonArea>({
        {"one KVPoint per point, in order", [] {
             PolygonArea p;
             p.addPoint(1.5f, -2.0f);
             p.addPoint(0.0f, 3.0f);
             return p;
         },
         "<PolygonArea>\n\t<KVPoint Xval=\"1.500000\" Yval=\"-2.000000\" />\n"
         "\t<KVPoint Xval=\"0.000000\" Yval=\"3.000000\" />\n</PolygonArea>\n"},
        {"no points: no children", [] { return PolygonArea(); }, "<PolygonArea />\n"},
    });
    // Presets the point (9, 9) so the read cases show that read points are appended after it.
    const auto held = [](PolygonArea& p) { p.addPoint(9, 9); };
    runReadCases<PolygonArea>({
        {"children of any tag, appended; a missing coordinate is 0", held,
         "<P><KVPoint Xval=\"1\" Yval=\"2\" /><Corner Yval=\"5\" /><X Xval=\"abc\" Yval=\"1e1\" /></P>", true,
         [](const PolygonArea& p) {
             // "1e1" gives 10 and "abc" gives 0, so point coordinates are parsed as floats, not
             // ints.
             EXPECT_EQ(p.getPoints(), (std::vector<KVPoint>{{9, 9}, {1, 2}, {0, 5}, {0, 10}}));
         }},
        {"no children: false, no message, the points kept", held, "<P Xval=\"1\" />", false,
         [](const PolygonArea& p) { EXPECT_EQ(p.getPoints(), std::vector<KVPoint>{KVPoint(9, 9)}); }},
    });

    // A point is a plain value; copies of a polygon copy its points.
    KVPoint point(1.5f, 2.5f);
    point.setYval(-1);
    EXPECT_EQ(point, KVPoint(1.5f, -1.0f));
    PolygonArea polygon;
    polygon.addPoint(1, 2);
    // The copy keeps one point after the source gains a second, so the point list is duplicated.
    PolygonArea copy(polygon);
    polygon.addPoint(3, 4);
    EXPECT_EQ(copy.getPoints().size(), 1u);
    EXPECT_EQ(copy.getDomainType(), 2036);
}
