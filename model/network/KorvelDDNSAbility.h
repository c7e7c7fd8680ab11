#pragma once
// Whether a device supports the Korvel DDNS service, and the service's host
// name (at most 64 characters, as in KorvelDDNSParam).

#include "RecordDecl.h"

#define KV_KorvelDDNSAbility_FIELDS(F)       \
    F(bool, IsSupportKorvelDDNS)             \
    F(kv::FixedText<65>, KorvelDDNSHostName)

KV_RECORD(KorvelDDNSAbility, BaseDomain, 5028, KV_KorvelDDNSAbility_FIELDS)
