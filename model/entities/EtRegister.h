#pragma once
// A device's registration: its summary and the ports through which it is
// reached (the core records, as children "DeviceSummaryInfo" and
// "DeviceAccessParam").

#include "DeviceAccessParam.h"
#include "DeviceSummaryInfo.h"
#include "RecordDecl.h"

#define KV_EtRegister_FIELDS(F)             \
    F(DeviceSummaryInfo, DeviceSummaryInfo) \
    F(DeviceAccessParam, DeviceAccessParam)

KV_RECORD(EtRegister, BaseDomain, 1016, KV_EtRegister_FIELDS)
