#pragma once
// A region of the perimeter rule: detection settings, its polygon and its cell grid.
// Every value is an attribute read strictly; the geometry children are read
// when present and kept when missing or unreadable. Travels only inside its
// rule's region list.

#include "DetectionAreaV2.h"
#include "PolygonArea.h"
#include "RecordDecl.h"

#define KV_PerimeterRegionParam_FIELDS(F) \
    F(int32_t, Sensitivity)              \
    F(bool, TargetTypeConstrain)         \
    F(int32_t, TargetType)               \
    F(bool, TargetSizeConstrain)         \
    F(int32_t, MinTargetSize)            \
    F(int32_t, MaxTargetSize)            \
    F(PolygonArea, Region)               \
    F(DetectionAreaV2, DetectionAreaV2)

KV_RECORD(PerimeterRegionParam, BaseDomain, 2029, KV_PerimeterRegionParam_FIELDS)
