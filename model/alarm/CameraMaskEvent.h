#pragma once
// A camera-mask detection on a camera channel. Its four action lists are
// named after the action records, without "List".

#include "AlarmOutAction.h"
#include "AlarmOverlayAction.h"
#include "AlarmPTZAction.h"
#include "AlarmRecordAction.h"
#include "RecordDecl.h"

#define KV_CameraMaskEvent_FIELDS(F)                          \
    F(int32_t, DetectType)                                    \
    F(int32_t, EventId)                                       \
    F(int32_t, PolicyId)                                      \
    F(std::string, DeviceId)                                  \
    F(int32_t, CameraId)                                      \
    F(std::vector<AlarmOutAction>, AlarmOutAction)            \
    F(std::vector<AlarmRecordAction>, AlarmRecordAction)      \
    F(std::vector<AlarmPTZAction>, AlarmPTZAction)            \
    F(std::vector<AlarmOverlayAction>, AlarmOverlayAction)

KV_RECORD(CameraMaskEvent, BaseDomain, 64, KV_CameraMaskEvent_FIELDS)
