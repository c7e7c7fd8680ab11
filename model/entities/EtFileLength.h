#pragma once
// The length of a file.

#include "RecordDecl.h"

#define KV_EtFileLength_FIELDS(F) F(int32_t, Length)

KV_RECORD(EtFileLength, BaseDomain, 1085, KV_EtFileLength_FIELDS)
