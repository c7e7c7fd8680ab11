// Access to management platforms and the heartbeat: CWMPParam, Viss3XParam,
// AlcatelSIPParam, HeartbeatParam and UploadPolicy.

#include "AlcatelSIPParam.h"
#include "CWMPParam.h"
#include "HeartbeatParam.h"
#include "RecordImpl.h"
#include "UploadPolicy.h"
#include "Viss3XParam.h"

KV_RECORD_IMPL(CWMPParam, KV_CWMPParam_FIELDS)
KV_RECORD_IMPL(Viss3XParam, KV_Viss3XParam_FIELDS)
KV_RECORD_IMPL(AlcatelSIPParam, KV_AlcatelSIPParam_FIELDS)
KV_RECORD_IMPL(HeartbeatParam, KV_HeartbeatParam_FIELDS)
KV_RECORD_IMPL(UploadPolicy, KV_UploadPolicy_FIELDS)
