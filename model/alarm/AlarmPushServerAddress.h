#pragma once
// The push server: the service's API key and the server's DNS name. Neither
// is built in.

#include "RecordDecl.h"

#define KV_AlarmPushServerAddress_FIELDS(F) \
    F(std::string, ApiKey)                  \
    F(std::string, AlarmServerDNS)

KV_RECORD(AlarmPushServerAddress, BaseDomain, 1922, KV_AlarmPushServerAddress_FIELDS)
