#pragma once
// A data length (attribute "Length").

#include "RecordDecl.h"

#define KV_EtDataLength_FIELDS(F) F(int32_t, Length)

KV_RECORD(EtDataLength, BaseDomain, 1126, KV_EtDataLength_FIELDS)
