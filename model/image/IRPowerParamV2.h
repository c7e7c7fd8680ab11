#pragma once
// The infrared power levels of a camera, one item per "ZoomUp" value, under
// the wrapper "IrPowerList".

#include "IRPowerItem.h"
#include "RecordDecl.h"

#define KV_IRPowerParamV2_FIELDS(F) \
    F(std::vector<IRPowerItem>, IrPowerList)

KV_RECORD(IRPowerParamV2, BaseDomain, 152, KV_IRPowerParamV2_FIELDS)
