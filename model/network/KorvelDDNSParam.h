#pragma once
// The Korvel DDNS service of a device. The domain name holds at most 64
// characters and the card name at most 32: a longer text is refused by the
// setter and, when read, leaves the field as it was.

#include "RecordDecl.h"

#define KV_KorvelDDNSParam_FIELDS(F)      \
    F(bool, DDNSEnableFlag)               \
    F(kv::FixedText<65>, DDNSDomainName)  \
    F(kv::FixedText<33>, NetWorkCardName)

KV_RECORD(KorvelDDNSParam, BaseDomain, 5021, KV_KorvelDDNSParam_FIELDS)
