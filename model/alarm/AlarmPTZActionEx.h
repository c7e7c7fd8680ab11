#pragma once
// A PTZ command of a combined alarm action: the camera and the command text.

#include "RecordDecl.h"

#define KV_AlarmPTZActionEx_FIELDS(F) \
    F(int32_t, CameraId)              \
    F(std::string, PtzCmd)

KV_RECORD(AlarmPTZActionEx, BaseDomain, 22, KV_AlarmPTZActionEx_FIELDS)
