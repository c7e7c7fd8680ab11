#pragma once
// A 64-bit data length (attribute "DataLength"), carried as its full
// decimal value.

#include "RecordDecl.h"

#define KV_EtDataLengthEx_FIELDS(F) F(int64_t, DataLength)

KV_RECORD(EtDataLengthEx, BaseDomain, 1127, KV_EtDataLengthEx_FIELDS)
