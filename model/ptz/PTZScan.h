#pragma once
// A numbered, named scan over a list of presets (child "PTZPresetV2List",
// items "PTZPreset"; a missing child empties the list).

#include "PTZPreset.h"
#include "RecordDecl.h"

#define KV_PTZScan_FIELDS(F)                   \
    F(int32_t, ScanId)                         \
    F(std::string, ScanName)                   \
    F(std::vector<PTZPreset>, PTZPresetV2List)

KV_RECORD(PTZScan, BaseDomain, 251, KV_PTZScan_FIELDS)
