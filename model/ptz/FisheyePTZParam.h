#pragma once
// The virtual PTZ views of a fisheye lens: three capability flags and the
// views (child "FisheyePTZParamList"). HardwareInfo holds it under the tag
// "FisheyePTZ".

#include "FisheyePTZParamItem.h"
#include "RecordDecl.h"

#define KV_FisheyePTZParam_FIELDS(F)                         \
    F(bool, InternalFlag)                                    \
    F(bool, ThreeDimensionalPositioningFlag)                 \
    F(bool, OSDSupportFlag)                                  \
    F(std::vector<FisheyePTZParamItem>, FisheyePTZParamList)

KV_RECORD(FisheyePTZParam, BaseDomain, 4512, KV_FisheyePTZParam_FIELDS)
