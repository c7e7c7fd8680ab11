#pragma once
// The state of one camera channel: record, capture, signal and hardware
// status bytes and the bit rate.

#include "RecordDecl.h"

#define KV_VideoChannelStatistic_FIELDS(F) \
    F(int32_t, CameraId)                   \
    F(uint8_t, RecordStatus)               \
    F(uint8_t, CaptureStatus)              \
    F(uint8_t, SignalStatus)               \
    F(uint8_t, HardwareStatus)             \
    F(int32_t, BitRate)

KV_RECORD(VideoChannelStatistic, BaseDomain, 371, KV_VideoChannelStatistic_FIELDS)
