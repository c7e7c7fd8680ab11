#pragma once
// A network card number.

#include "RecordDecl.h"

#define KV_NetId_FIELDS(F) F(int32_t, Id)

KV_RECORD(NetId, BaseDomain, 807, KV_NetId_FIELDS)
