#pragma once
// One app registered for alarm push: its push channel identifier (a token,
// written first) and its system type.

#include "RecordDecl.h"

#define KV_AlarmPushParam_FIELDS(F) \
    F(int32_t, SystemType)          \
    F(std::string, ChannelID)

KV_RECORD(AlarmPushParam, BaseDomain, 1920, KV_AlarmPushParam_FIELDS)
