#pragma once
// A camera channel that loses its video: alarm outputs and PTZ commands.

#include "AlarmOutAction.h"
#include "AlarmPTZAction.h"
#include "RecordDecl.h"

#define KV_VideoLoseDetectionEvent_FIELDS(F)              \
    F(std::string, DeviceId)                              \
    F(int32_t, CameraId)                                  \
    F(bool, VideoLoseDetectionEnableFlag)                 \
    F(std::vector<AlarmOutAction>, AlarmOutActionList)    \
    F(std::vector<AlarmPTZAction>, AlarmPTZActionList)

KV_RECORD(VideoLoseDetectionEvent, BaseDomain, 379, KV_VideoLoseDetectionEvent_FIELDS)
