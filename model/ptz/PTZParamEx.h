#pragma once
// A set of serial PTZ lines (child "PTZParamList", emptied when missing),
// the id of the built-in PTZ and a PTZ type.

#include "PTZParam.h"
#include "RecordDecl.h"

#define KV_PTZParamEx_FIELDS(F)            \
    F(std::vector<PTZParam>, PTZParamList) \
    F(int32_t, InternalPTZId)              \
    F(int32_t, PTZType)

KV_RECORD(PTZParamEx, BaseDomain, 246, KV_PTZParamEx_FIELDS)
