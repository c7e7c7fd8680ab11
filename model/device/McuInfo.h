#pragma once
// The name and application version of one microcontroller of a device.

#include "RecordDecl.h"

#define KV_McuInfo_FIELDS(F)  \
    F(std::string, ArmName)   \
    F(std::string, ArmAppVer)

KV_RECORD(McuInfo, BaseDomain, 179, KV_McuInfo_FIELDS)
