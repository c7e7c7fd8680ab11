#pragma once
// The tour limits of a PTZ unit: most presets per tour, the id range and
// whether tours are offered.

#include "RecordDecl.h"

#define KV_TourAbilityParam_FIELDS(F) \
    F(int32_t, TourMaxPresetNum)      \
    F(int32_t, TourBeginID)           \
    F(int32_t, TourEndID)             \
    F(bool, Enable)

KV_RECORD(TourAbilityParam, BaseDomain, 357, KV_TourAbilityParam_FIELDS)
