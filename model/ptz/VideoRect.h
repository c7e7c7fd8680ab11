#pragma once
// The rectangle of one video channel in a fisheye layout: the channel
// (attribute "channleID", spelt so) and position and size as fractions.

#include "RecordDecl.h"

#define KV_VideoRect_FIELDS(F) \
    F(int32_t, channleID)      \
    F(double, startX)          \
    F(double, startY)          \
    F(double, width)           \
    F(double, height)

KV_RECORD(VideoRect, BaseDomain, 4500, KV_VideoRect_FIELDS)
