#pragma once
// A PTZ preset of a fisheye view: camera, dewarp mode, PTZ, preset and a
// name of at most 33 characters (a longer name is refused and the old one
// kept, also when read).

#include "RecordDecl.h"

#define KV_FisheyePTZPreset_FIELDS(F) \
    F(int32_t, CameraId)              \
    F(int32_t, DewarpMode)            \
    F(int32_t, PtzId)                 \
    F(int32_t, PresetId)              \
    F(kv::FixedText<34>, PresetName)

KV_RECORD(FisheyePTZPreset, BaseDomain, 4505, KV_FisheyePTZPreset_FIELDS)
