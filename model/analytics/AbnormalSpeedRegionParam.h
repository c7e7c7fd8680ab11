#pragma once
// A region of the abnormal-speed rule: detection settings, rate limits and its polygon.
// Every value is an attribute read strictly; the geometry children are read
// when present and kept when missing or unreadable. Travels only inside its
// rule's region list.

#include "PolygonArea.h"
#include "RecordDecl.h"

#define KV_AbnormalSpeedRegionParam_FIELDS(F) \
    F(bool, TargetTypeConstrain)  \
    F(int32_t, TargetType)        \
    F(bool, TargetSizeConstrain)  \
    F(int32_t, MinTargetSize)     \
    F(int32_t, MaxTargetSize)     \
    F(int32_t, RateLimitingType)  \
    F(int32_t, MinRate)           \
    F(int32_t, MaxRate)           \
    F(PolygonArea, Region)

KV_RECORD(AbnormalSpeedRegionParam, BaseDomain, 2003, KV_AbnormalSpeedRegionParam_FIELDS)
