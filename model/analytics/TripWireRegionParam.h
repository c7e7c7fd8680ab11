#pragma once
// A region of the trip-wire rule: detection settings and its line.
// Every value is an attribute read strictly; the geometry children are read
// when present and kept when missing or unreadable. Travels only inside its
// rule's region list.

#include "LineCross.h"
#include "RecordDecl.h"

#define KV_TripWireRegionParam_FIELDS(F) \
    F(bool, TargetTypeConstrain)  \
    F(int32_t, TargetType)        \
    F(bool, TargetSizeConstrain)  \
    F(int32_t, MinTargetSize)     \
    F(int32_t, MaxTargetSize)     \
    F(bool, IsBidirection)        \
    F(int32_t, TriggerDirection)  \
    F(LineCross, TripWireLine)

KV_RECORD(TripWireRegionParam, BaseDomain, 2032, KV_TripWireRegionParam_FIELDS)
