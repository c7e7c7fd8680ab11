#pragma once
// Access to an outside video platform over HTTP: the platform's server and
// the device's id and password there ("PuPW").

#include "RecordDecl.h"

#define KV_Viss3XParam_FIELDS(F) \
    F(std::string, HttpServerIP) \
    F(int32_t, HttpServerPort)   \
    F(std::string, PuID)         \
    F(std::string, PuPW)

KV_RECORD(Viss3XParam, BaseDomain, 393, KV_Viss3XParam_FIELDS)
