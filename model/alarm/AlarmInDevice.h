#pragma once
// The settings of one alarm input.

#include "RecordDecl.h"

#define KV_AlarmInDevice_FIELDS(F) \
    F(int32_t, AlarmInId)          \
    F(std::string, AlarmInName)    \
    F(int32_t, AlarmInValidLevel)

KV_RECORD(AlarmInDevice, BaseDomain, 5, KV_AlarmInDevice_FIELDS)
