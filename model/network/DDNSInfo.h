#pragma once
// One DDNS provider's id, host name and command text.

#include "RecordDecl.h"

#define KV_DDNSInfo_FIELDS(F)    \
    F(int32_t, DDNSProviderId)   \
    F(std::string, DDNSHostName) \
    F(std::string, DDNSCommand)

KV_RECORD(DDNSInfo, BaseDomain, 1891, KV_DDNSInfo_FIELDS)
