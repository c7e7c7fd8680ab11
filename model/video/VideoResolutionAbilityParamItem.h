#pragma once
// One resolution item of a resolution ability: the video system as a plain
// number, a name, width, height and source frame rate. Travels only inside a
// resolution ability.

#include "RecordDecl.h"

#define KV_VideoResolutionAbilityParamItem_FIELDS(F) \
    F(int32_t, VideoSystem)                          \
    F(std::string, Name)                             \
    F(int32_t, Width)                                \
    F(int32_t, Height)                               \
    F(int32_t, SourceFrameRate)

KV_RECORD(VideoResolutionAbilityParamItem, BaseDomain, 1864, KV_VideoResolutionAbilityParamItem_FIELDS)
