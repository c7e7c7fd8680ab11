#pragma once
// One video capture input of a camera: capture id, resolution id, interlace
// mode, device name, VIP id and buffer count. Travels only inside the user
// video parameters.

#include "RecordDecl.h"

#define KV_VideoCaptureParam_FIELDS(F) \
    F(int32_t, CaptureId)              \
    F(int32_t, ResolutionId)           \
    F(int32_t, Interlace)              \
    F(std::string, DeviceName)         \
    F(int32_t, VIPId)                  \
    F(int32_t, BufferNumber)

KV_RECORD(VideoCaptureParam, BaseDomain, 1969, KV_VideoCaptureParam_FIELDS)
