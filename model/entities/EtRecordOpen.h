#pragma once
// A request to open a recording: the recording (child "RecordInfo"; a
// missing child keeps it) and the open mode.

#include "RecordDecl.h"
#include "RecordInfo.h"

#define KV_EtRecordOpen_FIELDS(F) \
    F(RecordInfo, RecordInfo)     \
    F(int32_t, Mode)

KV_RECORD(EtRecordOpen, BaseDomain, 1010, KV_EtRecordOpen_FIELDS)
