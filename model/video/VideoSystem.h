#pragma once
// A video system: number, name and the frequencies it offers. Each frequency
// is a child "VideoFrequency" of "VideoFrequencyList" carrying the value in
// its attribute "VideoFrequency". A missing wrapper, or one without any
// "VideoFrequency" child, leaves the list as it was; items without the
// attribute are passed over.

#include "RecordDecl.h"

#define KV_VideoSystem_FIELDS(F)                                               \
    F(int32_t, VideoSystemId)                                                  \
    F(std::string, VideoSystemName)                                            \
    F(std::vector<int32_t>, VideoFrequencyList, kv::itemTag("VideoFrequency"))

KV_RECORD(VideoSystem, BaseDomain, 390, KV_VideoSystem_FIELDS)
