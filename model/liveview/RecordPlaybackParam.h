#pragma once
// A command to play back the recordings of one channel in one window, from
// locateTime within BeginTime..EndTime. Rate is a float here ("%f").

#include "LayoutVDRectInfo.h"
#include "RecordDecl.h"

#define KV_RecordPlaybackParam_FIELDS(F)                        \
    F(int32_t, CommandType)                                     \
    F(int32_t, DisplayId)                                       \
    F(int32_t, WindowId)                                        \
    F(int32_t, ChannelId)                                       \
    F(std::string, DeviceID)                                    \
    F(bool, SkipBlankSpaceFlag)                                 \
    F(bool, AudioFlag)                                          \
    F(int32_t, BeginTime, kv::messageName("nnBeginTime"))       \
    F(int32_t, EndTime, kv::messageName("nnEndTime"))           \
    F(int32_t, locateTime, kv::messageName("nnlocateTime"))     \
    F(float, Rate)                                              \
    F(LayoutVDRectInfo, LayoutVDRectInfo, kv::failIfMissing)

KV_RECORD(RecordPlaybackParam, BaseDomain, 5304, KV_RecordPlaybackParam_FIELDS)
