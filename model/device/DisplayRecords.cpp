// Display flags and user-defined parameters: SpecialCustom,
// UserDefineParamItem and UserDefineParam. All read silently.

#include "RecordImpl.h"
#include "SpecialCustom.h"
#include "UserDefineParam.h"
#include "UserDefineParamItem.h"

KV_RECORD_IMPL(SpecialCustom, KV_SpecialCustom_FIELDS)
KV_RECORD_IMPL(UserDefineParamItem, KV_UserDefineParamItem_FIELDS)
KV_RECORD_IMPL(UserDefineParam, KV_UserDefineParam_FIELDS)
