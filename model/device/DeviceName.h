#pragma once
// A device's name alone.

#include "RecordDecl.h"

#define KV_DeviceName_FIELDS(F) \
    F(std::string, Name)

KV_RECORD(DeviceName, BaseDomain, 817, KV_DeviceName_FIELDS)
