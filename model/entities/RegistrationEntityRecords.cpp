// Registration, heartbeat and broadcast-reply entities: EtRegister,
// EtRegisterResp, EtBroadcastResp, EtDeviceSummaryInfo and EtHostNetwork.

#include "EtBroadcastResp.h"
#include "EtDeviceSummaryInfo.h"
#include "EtHostNetwork.h"
#include "EtRegister.h"
#include "EtRegisterResp.h"
#include "RecordImpl.h"

KV_RECORD_IMPL(EtDeviceSummaryInfo, KV_EtDeviceSummaryInfo_FIELDS)
KV_RECORD_IMPL(EtHostNetwork, KV_EtHostNetwork_FIELDS)
KV_RECORD_IMPL(EtRegister, KV_EtRegister_FIELDS)
KV_RECORD_IMPL(EtRegisterResp, KV_EtRegisterResp_FIELDS)
KV_RECORD_IMPL(EtBroadcastResp, KV_EtBroadcastResp_FIELDS)
