#pragma once
// The IP protocol version of a network change (element "IPProtoVer").

#include "RecordDecl.h"

#define KV_EtIPProtoVer_FIELDS(F) F(int32_t, IPProtoVer)

KV_RECORD(EtIPProtoVer, BaseDomain, 1097, KV_EtIPProtoVer_FIELDS)
