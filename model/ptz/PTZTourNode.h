#pragma once
// One step of a tour addressed by channel, tour and preset, with its wait
// time and speed (0 by default, unlike PTZSpeed). Travels alone or in a list.

#include "RecordDecl.h"

#define KV_PTZTourNode_FIELDS(F) \
    F(int32_t, ChannelId)        \
    F(int32_t, TourId)           \
    F(int32_t, PresetId)         \
    F(int32_t, WaitTime)         \
    F(int32_t, Speed)

KV_RECORD(PTZTourNode, BaseDomain, 260, KV_PTZTourNode_FIELDS)
