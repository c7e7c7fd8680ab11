#pragma once
// A calibration point: the point "Pos" (child with Xval, Yval; it must be
// there and is read first) and its area, ratio, width and height, read
// strictly.

#include "KVPoint.h"
#include "RecordDecl.h"

#define KV_CLBRParam_FIELDS(F)                                  \
    F(KVPoint, Pos, kv::custom(writeCalibrationPos, readCalibrationPos)) \
    F(double, Area)                                             \
    F(double, Ratio)                                            \
    F(double, Width)                                            \
    F(double, Height)

KV_RECORD(CLBRParam, BaseDomain, 2048, KV_CLBRParam_FIELDS)
