#pragma once
// A string carried on its own as a message body.

#include "RecordDecl.h"

#define KV_KVString_FIELDS(F) \
    F(std::string, String)

KV_RECORD(KVString, BaseDomain, 332, KV_KVString_FIELDS)
