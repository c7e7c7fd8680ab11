#pragma once
// The PTZ ability summary: built-in PTZ and 3D positioning flags, the
// protocols (child "PTZProtocolList"), the most presets, scans, auto-study
// entries and tours, and the brush, light and infrared flags.

#include "PTZProtocol.h"
#include "RecordDecl.h"

#define KV_PTZAbility_FIELDS(F)                  \
    F(bool, InternalPTZFlag)                     \
    F(bool, ThreeDimensionalPositioningFlag)     \
    F(std::vector<PTZProtocol>, PTZProtocolList) \
    F(int32_t, MaxPresetCount)                   \
    F(int32_t, MaxScanCount)                     \
    F(int32_t, MaxAutoStudyCount)                \
    F(int32_t, MaxTourCount)                     \
    F(bool, BrushFlag)                           \
    F(bool, LightFlag)                           \
    F(bool, InfraredFlag)

KV_RECORD(PTZAbility, BaseDomain, 237, KV_PTZAbility_FIELDS)
