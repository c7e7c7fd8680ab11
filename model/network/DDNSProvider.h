#pragma once
// One entry of a device's list of DDNS providers. Read strictly: a missing
// attribute ends the read, with a line naming it.

#include "RecordDecl.h"

#define KV_DDNSProvider_FIELDS(F) \
    F(int32_t, ProviderId)        \
    F(std::string, ProviderName)  \
    F(std::string, HostName)

KV_RECORD(DDNSProvider, BaseDomain, 92, KV_DDNSProvider_FIELDS)
