#pragma once
// One point of a tour: the preset, the speed to it and the stop time there.

#include "RecordDecl.h"

#define KV_PTZTourPoint_FIELDS(F) \
    F(int32_t, PresetId)          \
    F(int32_t, SpeedValue)        \
    F(int32_t, StopTime)

KV_RECORD(PTZTourPoint, BaseDomain, 263, KV_PTZTourPoint_FIELDS)
