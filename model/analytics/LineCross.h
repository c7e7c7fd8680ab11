#pragma once
// A line between two points of the picture. Its coordinates are floats held
// by the record but travel as whole numbers: written truncated toward zero,
// read as ints (a missing one is 0).

#include "RecordDecl.h"

// The first field writes and reads all four.
#define KV_LineCross_FIELDS(F)                                                                               \
    F(float, LineCrossStartX, kv::custom(writeLineCrossCoordinates, readLineCrossCoordinates))               \
    F(float, LineCrossStartY, kv::mappedWith("LineCrossStartX"))                                             \
    F(float, LineCrossEndX, kv::mappedWith("LineCrossStartX"))                                               \
    F(float, LineCrossEndY, kv::mappedWith("LineCrossStartX"))

KV_RECORD(LineCross, BaseDomain, 165, KV_LineCross_FIELDS)
