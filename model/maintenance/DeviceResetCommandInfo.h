#pragma once
// A device reset command with its hold types, written as the child
// "HoldTypeList" with one "HoldType" element per code. A missing or empty
// "HoldTypeList" keeps the codes; items without the attribute are skipped.

#include "RecordDecl.h"

#define KV_DeviceResetCommandInfo_FIELDS(F) \
    F(std::vector<int32_t>, HoldTypeList, kv::itemTag("HoldType"))

KV_RECORD(DeviceResetCommandInfo, BaseDomain, 114, KV_DeviceResetCommandInfo_FIELDS)
