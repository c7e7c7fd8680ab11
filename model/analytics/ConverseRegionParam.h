#pragma once
// A region of the converse rule: detection settings, the angle and its polygon.
// Every value is an attribute read strictly; the geometry children are read
// when present and kept when missing or unreadable. Travels only inside its
// rule's region list.

#include "PolygonArea.h"
#include "RecordDecl.h"

#define KV_ConverseRegionParam_FIELDS(F) \
    F(bool, TargetTypeConstrain)  \
    F(int32_t, TargetType)        \
    F(bool, TargetSizeConstrain)  \
    F(int32_t, MinTargetSize)     \
    F(int32_t, MaxTargetSize)     \
    F(float, ConverseAngle)       \
    F(PolygonArea, Region)

KV_RECORD(ConverseRegionParam, BaseDomain, 2008, KV_ConverseRegionParam_FIELDS)
