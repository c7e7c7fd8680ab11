#pragma once
// A PTZ timer of one channel: enable flag, mode, date (child "TimerDate",
// kept when missing) and its time segments (child "TimeSegmentList", emptied
// when missing).

#include "PTZTimerTimeSegment.h"
#include "RecordDecl.h"
#include "TimeStruct.h"

#define KV_PTZTimer_FIELDS(F)                            \
    F(bool, EnableFlag)                                  \
    F(int32_t, ChannelId)                                \
    F(int32_t, TimerMode)                                \
    F(TimeStruct, TimerDate)                             \
    F(std::vector<PTZTimerTimeSegment>, TimeSegmentList)

KV_RECORD(PTZTimer, BaseDomain, 256, KV_PTZTimer_FIELDS)
