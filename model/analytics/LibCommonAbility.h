#pragma once
// One analytics library of a device: its id (the LibId of the abilities),
// whether it is enabled, the resolution of the video it analyses and two
// common limits. Travels only inside IntelligenceLibInfo, whose mapper writes
// and reads it as a "LIB" child; it has no mapper of its own.

#include "RecordDecl.h"

#define KV_LibCommonAbility_FIELDS(F)  \
    F(int32_t, ID)                     \
    F(bool, enable)                    \
    F(int32_t, videoWidth)             \
    F(int32_t, videoHeight)            \
    F(int32_t, totalAnalyseRegionNum)  \
    F(int32_t, MaxEnableFunsNum)

KV_RECORD(LibCommonAbility, BaseDomain, 2037, KV_LibCommonAbility_FIELDS, kv::noMapper)
