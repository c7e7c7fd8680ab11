#pragma once
// What every alarm action has: its kind, identifier and name. The base of the
// recorder and camera alarm actions and of the FTP upload settings.

#include "RecordDecl.h"

#define KV_AlarmActionParam_FIELDS(F) \
    F(int32_t, ActionType)            \
    F(int32_t, ActionID)              \
    F(std::string, ActionName)

KV_RECORD(AlarmActionParam, BaseDomain, 5058, KV_AlarmActionParam_FIELDS)
