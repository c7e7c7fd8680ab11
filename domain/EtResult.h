#pragma once
// The result code of a reply (element "Result").

#include "RecordDecl.h"

#define KV_EtResult_FIELDS(F) F(int32_t, Code)

KV_RECORD(EtResult, BaseDomain, 801, KV_EtResult_FIELDS)
