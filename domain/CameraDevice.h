#pragma once
// A record of the type table whose fields nothing in the system fills or
// reads (an int and two texts without settled meaning).

#include "RecordDecl.h"

#define KV_CameraDevice_FIELDS(F) \
    F(int32_t, Id)                \
    F(std::string, Name)          \
    F(std::string, Description)

KV_RECORD(CameraDevice, BaseDomain, 59, KV_CameraDevice_FIELDS)
