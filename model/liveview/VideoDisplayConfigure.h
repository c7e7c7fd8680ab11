#pragma once
// The display settings of a video output with its display devices (child
// "VideoDisplayDeviceInfoList", written also when empty; a missing one reads
// as none). On the element, VideoOutSwitchFlag comes last, after the output
// flags and the device list. The user video settings nest it.

#include "RecordDecl.h"
#include "VideoDisplayDeviceInfo.h"

#define KV_VideoDisplayConfigure_FIELDS(F)                            \
    F(bool, SupportFlag)                                              \
    F(bool, ShowIpFlag)                                               \
    F(int32_t, CaptureId)                                             \
    F(int32_t, InputMode)                                             \
    F(int32_t, InterPolation)                                         \
    F(int32_t, DisplayVideoSystem)                                    \
    F(std::vector<VideoDisplayDeviceInfo>, VideoDisplayDeviceInfoList) \
    F(bool, VideoOutSwitchFlag)                                       \
    F(bool, HDMISupportFlag)                                          \
    F(bool, DigitaltoCVBSFlag)

KV_RECORD(VideoDisplayConfigure, BaseDomain, 374, KV_VideoDisplayConfigure_FIELDS)
