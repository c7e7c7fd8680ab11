#pragma once
// The policy of a manual recording: the recording it concerns (the child
// "RecordInfo"), a lock flag, a pre-time and a delay time.

#include "RecordDecl.h"
#include "RecordInfo.h"

#define KV_ManualRecordPolicy_FIELDS(F) \
    F(RecordInfo, RecordInfo)           \
    F(bool, Locked)                     \
    F(int32_t, PreTime)                 \
    F(int32_t, DelayTime)

KV_RECORD(ManualRecordPolicy, BaseDomain, 175, KV_ManualRecordPolicy_FIELDS)
