#pragma once
// A numbered, named PTZ preset with its day/night mode and the operation
// snapshot stored with it (child "PTZOperationInfo"; a missing child leaves
// the snapshot as it was).

#include "PTZOperationInfo.h"
#include "RecordDecl.h"

#define KV_PTZPreset_FIELDS(F)            \
    F(int32_t, PresetId)                  \
    F(std::string, PresetName)            \
    F(int32_t, DNMode)                    \
    F(PTZOperationInfo, PTZOperationInfo)

KV_RECORD(PTZPreset, BaseDomain, 248, KV_PTZPreset_FIELDS)
