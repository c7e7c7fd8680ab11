#pragma once
// The switch with which a device registers with one server: on or off, the
// server's address, port (low 16 bits of the number read) and IP version.

#include "RecordDecl.h"

#define KV_RegisterParam_FIELDS(F)   \
    F(bool, RegisterEnableFlag)      \
    F(std::string, RegisterServerIP) \
    F(uint16_t, RegisterServerPort)  \
    F(int32_t, IPProtoVer)

KV_RECORD(RegisterParam, BaseDomain, 288, KV_RegisterParam_FIELDS)
