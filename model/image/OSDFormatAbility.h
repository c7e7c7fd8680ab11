#pragma once
// The time formats that a device's on-screen display offers, under the
// wrapper "OSDFormatTypeList" (a missing wrapper empties the list).

#include "OSDTimeFormatType.h"
#include "RecordDecl.h"

#define KV_OSDFormatAbility_FIELDS(F) \
    F(std::vector<OSDTimeFormatType>, OSDFormatTypeList)

KV_RECORD(OSDFormatAbility, BaseDomain, 213, KV_OSDFormatAbility_FIELDS)
