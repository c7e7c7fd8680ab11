#pragma once
// An int carried on its own as a message body (the name is spelt "KVInterger"
// on the wire). Built with its value; the default record holds 0.

#include "RecordDecl.h"

#define KV_KVInterger_FIELDS(F) \
    F(int32_t, Value)

KV_RECORD_BEGIN(KVInterger, BaseDomain, 5035, KV_KVInterger_FIELDS)
    explicit KVInterger(int32_t value);
KV_RECORD_END(KVInterger)
