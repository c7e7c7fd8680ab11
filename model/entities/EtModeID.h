#pragma once
// A mode id ("ID" in capitals).

#include "RecordDecl.h"

#define KV_EtModeID_FIELDS(F) \
    F(int32_t, ID)

KV_RECORD(EtModeID, BaseDomain, 1075, KV_EtModeID_FIELDS)
