#pragma once
// Four numbered management-server slots of the fixed-slot registration, each
// an address and a port (low 16 bits of the number read), slot by slot.

#include "RecordDecl.h"

#define KV_CMSRegisterServerParam_FIELDS(F) \
    F(std::string, RegisterSrvIP1)          \
    F(uint16_t, RegisterSrvPort1)           \
    F(std::string, RegisterSrvIP2)          \
    F(uint16_t, RegisterSrvPort2)           \
    F(std::string, RegisterSrvIP3)          \
    F(uint16_t, RegisterSrvPort3)           \
    F(std::string, RegisterSrvIP4)          \
    F(uint16_t, RegisterSrvPort4)

KV_RECORD(CMSRegisterServerParam, BaseDomain, 76, KV_CMSRegisterServerParam_FIELDS)
