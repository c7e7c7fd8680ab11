#pragma once
// The settings of an update server. The port keeps the low 16 bits of the
// number read.

#include "RecordDecl.h"

#define KV_UpdateParam_FIELDS(F)   \
    F(bool, UpdateEnableFlag)      \
    F(std::string, UpdateServerIP) \
    F(uint16_t, UpdateServerPort)  \
    F(int32_t, UpdatePeriod)       \
    F(int32_t, IPProtoVer)

KV_RECORD(UpdateParam, BaseDomain, 361, KV_UpdateParam_FIELDS)
