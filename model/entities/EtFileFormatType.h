#pragma once
// The format type of a file.

#include "RecordDecl.h"

#define KV_EtFileFormatType_FIELDS(F) F(int32_t, Type)

KV_RECORD(EtFileFormatType, BaseDomain, 1083, KV_EtFileFormatType_FIELDS)
