#pragma once
// An order to the recorder's camera detection service: its mode and the
// action to take.

#include "RecordDecl.h"

#define KV_DetectServiceCtrlParam_FIELDS(F) \
    F(int32_t, DetectServiceMode)           \
    F(int32_t, ActionType)

KV_RECORD(DetectServiceCtrlParam, BaseDomain, 5008, KV_DetectServiceCtrlParam_FIELDS)
