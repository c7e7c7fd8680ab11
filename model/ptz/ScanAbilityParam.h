#pragma once
// The scan limits of a PTZ unit: most scans, the id range and whether scans
// are offered. A single record travels as "ScanAbilityParamV2"; list items
// and the child of PTZAbilityParam are "ScanAbilityParam".

#include "RecordDecl.h"

#define KV_ScanAbilityParam_FIELDS(F) \
    F(int32_t, MaxScanNum)            \
    F(int32_t, ScanBeginID)           \
    F(int32_t, ScanEndID)             \
    F(bool, Enable)

KV_RECORD(ScanAbilityParam, BaseDomain, 302, KV_ScanAbilityParam_FIELDS, kv::element("ScanAbilityParamV2"))
