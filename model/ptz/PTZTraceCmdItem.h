#pragma once
// One command of a PTZ track: status, interval, command id, the three
// speeds, the pan and tilt steps and the zoom position. Its lists are created
// under "PTZTraceCmdItemV1List" and written as "PTZTraceCmdItemList".

#include "RecordDecl.h"

#define KV_PTZTraceCmdItem_FIELDS(F) \
    F(int32_t, PTStatus)             \
    F(int32_t, IntervalTime)         \
    F(int32_t, CmdID)                \
    F(int32_t, PanSpeed)             \
    F(int32_t, TiltSpeed)            \
    F(int32_t, ZoomSpeed)            \
    F(int32_t, PanSteps)             \
    F(int32_t, TiltSteps)            \
    F(int32_t, ZoomPos)

KV_RECORD(PTZTraceCmdItem, BaseDomain, 265, KV_PTZTraceCmdItem_FIELDS)
