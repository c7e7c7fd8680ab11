#pragma once
// A device's microcontrollers (child "McuInfoList", written also when empty;
// a missing one reads as none).

#include <vector>

#include "McuInfo.h"
#include "RecordDecl.h"

#define KV_DeviceMcuInfo_FIELDS(F) \
    F(std::vector<McuInfo>, McuInfoList)

KV_RECORD(DeviceMcuInfo, BaseDomain, 107, KV_DeviceMcuInfo_FIELDS)
