#pragma once
// One user-interface language: its id (attribute "LanguageID") and name.

#include "RecordDecl.h"

#define KV_LanguageType_FIELDS(F) \
    F(int32_t, LanguageID)        \
    F(std::string, LanguageName)

KV_RECORD(LanguageType, BaseDomain, 158, KV_LanguageType_FIELDS)
