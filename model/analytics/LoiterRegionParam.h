#pragma once
// A region of the loitering rule: detection settings and its polygon.
// Every value is an attribute read strictly; the geometry children are read
// when present and kept when missing or unreadable. Travels only inside its
// rule's region list.

#include "PolygonArea.h"
#include "RecordDecl.h"

#define KV_LoiterRegionParam_FIELDS(F) \
    F(bool, TargetTypeConstrain)  \
    F(int32_t, TargetType)        \
    F(bool, TargetSizeConstrain)  \
    F(int32_t, MinTargetSize)     \
    F(int32_t, MaxTargetSize)     \
    F(int32_t, MinTime)           \
    F(bool, IsAnalysisPath)       \
    F(PolygonArea, Region)

KV_RECORD(LoiterRegionParam, BaseDomain, 2011, KV_LoiterRegionParam_FIELDS)
