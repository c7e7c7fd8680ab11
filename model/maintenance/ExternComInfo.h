#pragma once
// One type of extension COM port with its port ids (child "ExternComIDList"
// of "ExternComID" elements; a missing or empty list keeps the ids). It
// travels only inside ExternUARTAbility.

#include "RecordDecl.h"

#define KV_ExternComInfo_FIELDS(F)  \
    F(std::string, ExternComType)   \
    F(std::vector<int32_t>, ExternComIDList, kv::itemTag("ExternComID"))

KV_RECORD(ExternComInfo, BaseDomain, 1915, KV_ExternComInfo_FIELDS)
