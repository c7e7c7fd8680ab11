#pragma once
// The switch of a device's Bonjour service.

#include "RecordDecl.h"

#define KV_BonjourServiceParam_FIELDS(F) \
    F(bool, BonjourEnableFlag)

KV_RECORD(BonjourServiceParam, BaseDomain, 55, KV_BonjourServiceParam_FIELDS)
