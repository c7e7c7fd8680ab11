// System services, P2P and the forwarding service: SystemServiceInfo,
// P2PParam and TranspondServiceParam.

#include "P2PParam.h"
#include "RecordImpl.h"
#include "SystemServiceInfo.h"
#include "TranspondServiceParam.h"

KV_RECORD_IMPL(SystemServiceInfo, KV_SystemServiceInfo_FIELDS)
KV_RECORD_IMPL(P2PParam, KV_P2PParam_FIELDS, kv::strictReadWrite)
KV_RECORD_IMPL(TranspondServiceParam, KV_TranspondServiceParam_FIELDS, kv::reporting)
