#pragma once
// A control of a record (playback) stream: two parameters, the stream's
// manager, the kind of control and the playback exceptions.

#include <vector>

#include "PlayException.h"
#include "RecordDecl.h"

#define KV_RecordStreamCtrlInfo_FIELDS(F) \
    F(int32_t, Paramer1)                  \
    F(int32_t, Paramer2)                  \
    F(int32_t, ManagerId)                 \
    F(int32_t, CtrlType)                  \
    F(std::vector<PlayException>, PlayExceptionList)

KV_RECORD(RecordStreamCtrlInfo, BaseDomain, 284, KV_RecordStreamCtrlInfo_FIELDS)
