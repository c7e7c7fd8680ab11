#pragma once
// A region of the multiple loitering rule: detection settings and its
// polygon. Its path flag is "AnalysisPath" (the single rule's is
// "IsAnalysisPath").
// Every value is an attribute read strictly; the geometry children are read
// when present and kept when missing or unreadable. Travels only inside its
// rule's region list.

#include "PolygonArea.h"
#include "RecordDecl.h"

#define KV_MultiLoiterRegionParam_FIELDS(F) \
    F(bool, TargetSizeConstrain)  \
    F(int32_t, MinTargetSize)     \
    F(int32_t, MaxTargetSize)     \
    F(int32_t, MinTime)           \
    F(bool, AnalysisPath)         \
    F(bool, ForbiddenType)        \
    F(int32_t, Minimum)           \
    F(int32_t, Maximum)           \
    F(PolygonArea, Region)

KV_RECORD(MultiLoiterRegionParam, BaseDomain, 2014, KV_MultiLoiterRegionParam_FIELDS)
