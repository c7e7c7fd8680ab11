#pragma once
// Access to an outside platform's SIP server: the server and the device's id
// and password there ("PuPW").

#include "RecordDecl.h"

#define KV_AlcatelSIPParam_FIELDS(F) \
    F(std::string, ServIpAddress)    \
    F(int32_t, ServPort)             \
    F(std::string, ServDomainName)   \
    F(std::string, PuID)             \
    F(std::string, PuPW)

KV_RECORD(AlcatelSIPParam, BaseDomain, 28, KV_AlcatelSIPParam_FIELDS)
