#pragma once
// The id of a stream consumer.

#include "RecordDecl.h"

#define KV_EtConsumerId_FIELDS(F) \
    F(int32_t, Id)

KV_RECORD(EtConsumerId, BaseDomain, 1050, KV_EtConsumerId_FIELDS)
