#pragma once
// A region of the multiple trip-wire rule: detection settings and two lines
// with their trigger directions. The other values are attributes read
// strictly; the directions are written as ints but read as float text,
// truncated toward zero, and only when present. The lines are read when
// present and kept when missing or unreadable, "LineCross2" only when
// "LineCross1" is there. Travels only inside its rule's region list.

#include "LineCross.h"
#include "RecordDecl.h"

// The first direction's field writes and reads both directions.
#define KV_MultiTripWireRegionParam_FIELDS(F)                                                 \
    F(bool, TargetTypeConstrain)                                                              \
    F(int32_t, TargetType)                                                                    \
    F(bool, TargetSizeConstrain)                                                              \
    F(int32_t, MinTargetSize)                                                                 \
    F(int32_t, MaxTargetSize)                                                                 \
    F(int32_t, TimeInterval)                                                                  \
    F(int32_t, TriggerDirection1, kv::custom(writeTriggerDirections, readTriggerDirections))  \
    F(int32_t, TriggerDirection2, kv::mappedWith("TriggerDirection1"))                        \
    F(LineCross, LineCross1)                                                                  \
    F(LineCross, LineCross2, kv::custom(writeSecondLineCross, readSecondLineCross))

KV_RECORD(MultiTripWireRegionParam, BaseDomain, 2017, KV_MultiTripWireRegionParam_FIELDS)
