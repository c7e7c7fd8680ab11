#pragma once
// One PTZ unit on a serial line: enable flag, channel, PTZ device address,
// protocol number, port and line settings. The element "PTZParam" makes this
// record; HardwareInfo writes its InternalPTZParam under the same tag.

#include "RecordDecl.h"

#define KV_PTZParam_FIELDS(F) \
    F(bool, PTZEnableFlag)    \
    F(int32_t, ChannelId)     \
    F(int32_t, PTZDeviceId)   \
    F(int32_t, PTZProtocol)   \
    F(int32_t, ComId)         \
    F(int32_t, BaudRate)      \
    F(int32_t, DataBits)      \
    F(int32_t, StopBits)      \
    F(int32_t, Parity)

KV_RECORD(PTZParam, BaseDomain, 245, KV_PTZParam_FIELDS)
