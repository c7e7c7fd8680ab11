#pragma once
// A command to the live-video player of one window. Rate is an integer here.

#include "LayoutVDRectInfo.h"
#include "RecordDecl.h"

#define KV_LiveVideoPlayerParam_FIELDS(F) \
    F(int32_t, CommandType)               \
    F(int32_t, DisplayId)                 \
    F(int32_t, WindowId)                  \
    F(bool, StretchModeFlag)              \
    F(bool, GlobalStretchModeFlag)        \
    F(bool, refreshFlag)                  \
    F(bool, AudioFlag)                    \
    F(int32_t, Rate)                      \
    F(LayoutVDRectInfo, LayoutVDRectInfo, kv::failIfMissing)

KV_RECORD(LiveVideoPlayerParam, BaseDomain, 5302, KV_LiveVideoPlayerParam_FIELDS)
