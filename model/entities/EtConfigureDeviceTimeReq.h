#pragma once
// A request to set the device time, given as the high and the low half of
// a 64-bit value, kept and carried as two ints.

#include "RecordDecl.h"

#define KV_EtConfigureDeviceTimeReq_FIELDS(F) \
    F(int32_t, High32)                        \
    F(int32_t, Low32)

KV_RECORD(EtConfigureDeviceTimeReq, BaseDomain, 1070, KV_EtConfigureDeviceTimeReq_FIELDS)
