#pragma once
// One channel of a several-channel playback: the device and the channel's
// window (child "OperateLayoutVDRect").

#include "OperateLayoutVDRect.h"
#include "RecordDecl.h"

#define KV_OperateRecordPlayback_FIELDS(F) \
    F(std::string, DeviceID)               \
    F(OperateLayoutVDRect, OperateLayoutVDRect, kv::failIfMissing)

KV_RECORD(OperateRecordPlayback, BaseDomain, 5306, KV_OperateRecordPlayback_FIELDS)
