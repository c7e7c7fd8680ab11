#pragma once
// A position in a file, 64 bits wide and carried as its full decimal value.

#include "RecordDecl.h"

#define KV_EtFilePosition_FIELDS(F) F(int64_t, Position)

KV_RECORD(EtFilePosition, BaseDomain, 1084, KV_EtFilePosition_FIELDS)
