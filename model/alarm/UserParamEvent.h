#pragma once
// A user and an event. A missing attribute is reported on standard output
// and read as empty or 0. Its list items are tagged "CloseVideo".

#include "RecordDecl.h"

#define KV_UserParamEvent_FIELDS(F) \
    F(std::string, UserName)        \
    F(int32_t, EventId)

KV_RECORD(UserParamEvent, BaseDomain, 5096, KV_UserParamEvent_FIELDS)
