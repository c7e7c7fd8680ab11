#pragma once
// One counting line of a head-counting rule and the direction it counts;
// TriggerDirection is read strictly, the line "TripWireLine" when present.
// Travels only inside HCNTParam.

#include "LineCross.h"
#include "RecordDecl.h"

#define KV_HCNTRegionParam_FIELDS(F) \
    F(int32_t, TriggerDirection)     \
    F(LineCross, TripWireLine)

KV_RECORD(HCNTRegionParam, BaseDomain, 2042, KV_HCNTRegionParam_FIELDS)
