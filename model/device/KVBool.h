#pragma once
// A bool carried on its own as a message body.

#include "RecordDecl.h"

#define KV_KVBool_FIELDS(F) \
    F(bool, Bool)

KV_RECORD(KVBool, BaseDomain, 5034, KV_KVBool_FIELDS)
