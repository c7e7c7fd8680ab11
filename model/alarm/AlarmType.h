#pragma once
// One entry of a catalogue of alarm types.

#include "RecordDecl.h"

#define KV_AlarmType_FIELDS(F) \
    F(int32_t, AlarmTypeId)    \
    F(std::string, AlarmTypeName)

KV_RECORD(AlarmType, BaseDomain, 27, KV_AlarmType_FIELDS)
