// Registration, heartbeat and broadcast-reply entities: EtRegister,
// EtRegisterResp, EtHeartbeatReq, EtBroadcastResp, EtDeviceSummaryInfo and
// EtHostNetwork.

#include "EtBroadcastResp.h"
#include "EtDeviceSummaryInfo.h"
#include "EtHeartbeatReq.h"
#include "EtHostNetwork.h"
#include "EtRegister.h"
#include "EtRegisterResp.h"
#include "RecordImpl.h"

// All six are defined with default options from their headers' field-list macros. Their
// DeviceSummaryInfo, DeviceAccessParam, HeartbeatParam and DeviceWorkState fields are carried as
// child elements named after those fields.
KV_RECORD_IMPL(EtDeviceSummaryInfo, KV_EtDeviceSummaryInfo_FIELDS)
KV_RECORD_IMPL(EtHostNetwork, KV_EtHostNetwork_FIELDS)
KV_RECORD_IMPL(EtRegister, KV_EtRegister_FIELDS)
KV_RECORD_IMPL(EtRegisterResp, KV_EtRegisterResp_FIELDS)
KV_RECORD_IMPL(EtHeartbeatReq, KV_EtHeartbeatReq_FIELDS)
KV_RECORD_IMPL(EtBroadcastResp, KV_EtBroadcastResp_FIELDS)
