#pragma once
// The fisheye settings of a camera: dewarping and mount type, each a child
// named after its record and kept when missing.

#include "FisheyeDewarpModeParam.h"
#include "FisheyeMountParam.h"
#include "RecordDecl.h"

#define KV_FisheyeParam_FIELDS(F)                     \
    F(FisheyeDewarpModeParam, FisheyeDewarpModeParam) \
    F(FisheyeMountParam, FisheyeMountParam)

KV_RECORD(FisheyeParam, BaseDomain, 4513, KV_FisheyeParam_FIELDS)
