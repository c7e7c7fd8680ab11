#pragma once
// The answer to a broadcast: one adapter's settings and the device's summary
// (the core records, as children "HostNetwork" and "DeviceSummaryInfo").

#include "DeviceSummaryInfo.h"
#include "HostNetwork.h"
#include "RecordDecl.h"

#define KV_EtBroadcastResp_FIELDS(F)        \
    F(HostNetwork, HostNetwork)             \
    F(DeviceSummaryInfo, DeviceSummaryInfo)

KV_RECORD(EtBroadcastResp, BaseDomain, 1062, KV_EtBroadcastResp_FIELDS)
