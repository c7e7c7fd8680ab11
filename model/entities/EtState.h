#pragma once
// A state code.

#include "RecordDecl.h"

#define KV_EtState_FIELDS(F) \
    F(int32_t, State)

KV_RECORD(EtState, BaseDomain, 1024, KV_EtState_FIELDS)
