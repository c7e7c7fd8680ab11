// Languages: LanguageType, LanguageAbility and LanguageId. All read silently.

#include "LanguageAbility.h"
#include "LanguageId.h"
#include "LanguageType.h"
#include "RecordImpl.h"

KV_RECORD_IMPL(LanguageType, KV_LanguageType_FIELDS)
KV_RECORD_IMPL(LanguageAbility, KV_LanguageAbility_FIELDS)
KV_RECORD_IMPL(LanguageId, KV_LanguageId_FIELDS)
