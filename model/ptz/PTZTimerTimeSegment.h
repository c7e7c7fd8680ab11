#pragma once
// One segment of a PTZ timer: begin and end time and the PTZ operation to
// run, as text.

#include "RecordDecl.h"

#define KV_PTZTimerTimeSegment_FIELDS(F) \
    F(int32_t, BeginTime)                \
    F(int32_t, EndTime)                  \
    F(std::string, PTZOperation)

KV_RECORD(PTZTimerTimeSegment, BaseDomain, 257, KV_PTZTimerTimeSegment_FIELDS)
