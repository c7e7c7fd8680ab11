#pragma once
// A region of the object-moved rule: size limits, minimum time and its polygon.
// Every value is an attribute read strictly; the geometry children are read
// when present and kept when missing or unreadable. Travels only inside its
// rule's region list.

#include "PolygonArea.h"
#include "RecordDecl.h"

#define KV_ObjMovedRegionParam_FIELDS(F) \
    F(int32_t, MinTargetSize)  \
    F(int32_t, MaxTargetSize)  \
    F(int32_t, MinTime)        \
    F(PolygonArea, Region)

KV_RECORD(ObjMovedRegionParam, BaseDomain, 2025, KV_ObjMovedRegionParam_FIELDS)
