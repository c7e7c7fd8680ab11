#pragma once
// The adapter type of a host-network request (element "AdapterType").

#include "RecordDecl.h"

#define KV_EtAdapterType_FIELDS(F) F(int32_t, Type)

KV_RECORD(EtAdapterType, BaseDomain, 1096, KV_EtAdapterType_FIELDS)
