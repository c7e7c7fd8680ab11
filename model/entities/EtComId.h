#pragma once
// A serial port id.

#include "RecordDecl.h"

#define KV_EtComId_FIELDS(F) F(int32_t, ComId)

KV_RECORD(EtComId, BaseDomain, 1099, KV_EtComId_FIELDS)
