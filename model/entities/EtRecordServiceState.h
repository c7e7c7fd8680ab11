#pragma once
// The state of the recording service.

#include "RecordDecl.h"

#define KV_EtRecordServiceState_FIELDS(F) F(int32_t, RecordServiceState)

KV_RECORD(EtRecordServiceState, BaseDomain, 1014, KV_EtRecordServiceState_FIELDS)
