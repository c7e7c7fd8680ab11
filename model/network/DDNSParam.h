#pragma once
// The DDNS setting of a device. No provider is chosen until one is set
// (DDNSProviderId -1); an element without the id reads 0.

#include "RecordDecl.h"

#define KV_DDNSParam_FIELDS(F)              \
    F(bool, DDNSEnableFlag)                 \
    F(int32_t, DDNSProviderId, kv::def(-1)) \
    F(std::string, DDNSAccounts)            \
    F(std::string, DDNSDomainName)          \
    F(std::string, DDNSPassword)            \
    F(std::string, DDNSNetworkCardName)

KV_RECORD(DDNSParam, BaseDomain, 90, KV_DDNSParam_FIELDS)
