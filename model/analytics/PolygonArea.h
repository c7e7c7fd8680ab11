#pragma once
// A polygon of a rule region: its corners in order, written as one "KVPoint"
// child (attributes Xval, Yval) per corner. Read from the children of any
// tag, appended to the points held; an element without children does not
// read. Travels only inside region records.

#include <vector>

#include "KVPoint.h"
#include "RecordDecl.h"

#define KV_PolygonArea_FIELDS(F) \
    F(std::vector<KVPoint>, Points, kv::custom(writePolygonPoints, readPolygonPoints))

KV_RECORD_BEGIN(PolygonArea, BaseDomain, 2036, KV_PolygonArea_FIELDS)
    // Appends the point (x, y).
    void addPoint(float x, float y) { m_Points.emplace_back(x, y); }
KV_RECORD_END(PolygonArea)
