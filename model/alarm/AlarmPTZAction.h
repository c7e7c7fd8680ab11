#pragma once
// A PTZ command sent by a camera's alarm. The command text and its length are
// carried as they come; neither is checked against the other.

#include "RecordDecl.h"

#define KV_AlarmPTZAction_FIELDS(F) \
    F(int32_t, EventTypeId)         \
    F(std::string, DeviceId)        \
    F(int32_t, CameraId)            \
    F(int32_t, ComId)               \
    F(int32_t, PtzId)               \
    F(std::string, PtzOperationCmd) \
    F(int32_t, PtzOperationCmdLen)  \
    F(int32_t, Reserve)

KV_RECORD(AlarmPTZAction, BaseDomain, 21, KV_AlarmPTZAction_FIELDS)
