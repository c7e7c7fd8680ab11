#pragma once
// The 802.1x client of one network card. The card is "eth0" unless set, also
// when an element lacks it; the password attribute is "PassWord".

#include "RecordDecl.h"

#define KV_Client8021x_FIELDS(F)                     \
    F(bool, EnableFlag)                              \
    F(int32_t, Version, kv::def(1))                  \
    F(std::string, UserName)                         \
    F(std::string, PassWord)                         \
    F(std::string, NetworkCardName, kv::def("eth0"), kv::fallback("eth0"))

KV_RECORD(Client8021x, BaseDomain, 429, KV_Client8021x_FIELDS)
