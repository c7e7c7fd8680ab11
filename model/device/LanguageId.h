#pragma once
// The id of one language on its own (attribute "Id").

#include "RecordDecl.h"

#define KV_LanguageId_FIELDS(F) \
    F(int32_t, Id)

KV_RECORD(LanguageId, BaseDomain, 1072, KV_LanguageId_FIELDS)
