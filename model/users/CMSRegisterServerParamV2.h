#pragma once
// One management server of the list form of the registration: name, address
// and port (low 16 bits of the number read).

#include "RecordDecl.h"

#define KV_CMSRegisterServerParamV2_FIELDS(F) \
    F(std::string, RegisterSrvName)           \
    F(std::string, RegisterSrvIP)             \
    F(uint16_t, RegisterSrvPort)

KV_RECORD(CMSRegisterServerParamV2, BaseDomain, 77, KV_CMSRegisterServerParamV2_FIELDS)
