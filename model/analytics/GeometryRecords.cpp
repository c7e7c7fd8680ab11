// The analytics geometry: polygons of points and lines (the detection bitmap
// has a mapper of its own, DetectionAreaV2Records.cpp).

#include "LineCross.h"
#include "PolygonArea.h"

#include <tinyxml.h>

#include <vector>

#include "AnalyticsConversions.h"
#include "RecordImpl.h"

namespace
{
using kv::rec::xml::getProperty;
using kv::rec::xml::setProperty;

// Appends one child tagged "KVPoint" per stored point, in the polygon's order, each with Xval and
// Yval from writePoint. A polygon with no points writes no child and still succeeds.
bool writePolygonPoints(const PolygonArea& polygon, TiXmlElement& element)
{
    for (const KVPoint& point : polygon.getPoints())
        kv::analytics::writePoint(kv::rec::xml::appendChild(element, "KVPoint"), point);
    return true;
}

// Every element child is a point, whatever its tag; a missing coordinate is 0.
bool readPolygonPoints(const TiXmlElement& element, PolygonArea& polygon)
{
    const TiXmlElement* child = element.FirstChildElement();
    // An element with no child element fails the read before any point is added, so the polygon is
    // left as it was.
    if (child == nullptr)
        return false;
    for (; child != nullptr; child = child->NextSiblingElement()) {
        const KVPoint point = kv::analytics::readPoint(*child);
        polygon.addPoint(point.getXval(), point.getYval());
    }
    return true;
}

bool writeLineCrossCoordinates(const LineCross& line, TiXmlElement& element)
{
    using kv::analytics::truncatedInt;
    // Coordinates are written as int32 through truncatedInt: 12.9 gives 12, -3.7 gives -3, 3e9
    // saturates to 2147483647, and NaN gives 0. Reading them back yields whole-number floats, so
    // fractions do not survive a round trip.
    setProperty(element, "LineCrossStartX", truncatedInt(line.getLineCrossStartX()));
    setProperty(element, "LineCrossStartY", truncatedInt(line.getLineCrossStartY()));
    setProperty(element, "LineCrossEndX", truncatedInt(line.getLineCrossEndX()));
    setProperty(element, "LineCrossEndY", truncatedInt(line.getLineCrossEndY()));
    return true;
}

float lineCrossCoordinate(const TiXmlElement& element, const char* name)
{
    // Starting at 0 makes a coordinate that getProperty leaves unset read as 0.0f, so reading a
    // line never fails.
    int value = 0;
    (void)getProperty(element, name, value);
    return static_cast<float>(value);
}

bool readLineCrossCoordinates(const TiXmlElement& element, LineCross& line)
{
    line.setLineCrossStartX(lineCrossCoordinate(element, "LineCrossStartX"));
    line.setLineCrossStartY(lineCrossCoordinate(element, "LineCrossStartY"));
    line.setLineCrossEndX(lineCrossCoordinate(element, "LineCrossEndX"));
    line.setLineCrossEndY(lineCrossCoordinate(element, "LineCrossEndY"));
    return true;
}
} // namespace

// Defined with its kv::analytics qualification outside the unnamed namespace, so unlike the
// helpers above it has external linkage.
void kv::analytics::writePoint(TiXmlElement& element, const KVPoint& point)
{
    kv::rec::xml::setProperty(element, "Xval", point.getXval());
    kv::rec::xml::setProperty(element, "Yval", point.getYval());
}

KVPoint kv::analytics::readPoint(const TiXmlElement& element)
{
    // Both start at 0, so a point missing Xval or Yval gets 0 for it.
    float x = 0.0f;
    float y = 0.0f;
    (void)kv::rec::xml::getProperty(element, "Xval", x);
    (void)kv::rec::xml::getProperty(element, "Yval", y);
    return KVPoint(x, y);
}

KV_RECORD_IMPL(PolygonArea, KV_PolygonArea_FIELDS)
KV_RECORD_IMPL(LineCross, KV_LineCross_FIELDS)
