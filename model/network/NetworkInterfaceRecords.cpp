// Network interfaces and MTU: NetworkParam, NetworkCardStatus,
// NetworkCardAbility, NetworkAbility and MTUParam.

#include "MTUParam.h"
#include "NetworkAbility.h"
#include "NetworkCardAbility.h"
#include "NetworkCardStatus.h"
#include "NetworkParam.h"
#include "RecordImpl.h"

KV_RECORD_IMPL(NetworkParam, KV_NetworkParam_FIELDS)
KV_RECORD_IMPL(NetworkCardStatus, KV_NetworkCardStatus_FIELDS)
KV_RECORD_IMPL(NetworkCardAbility, KV_NetworkCardAbility_FIELDS)
KV_RECORD_IMPL(NetworkAbility, KV_NetworkAbility_FIELDS)
KV_RECORD_IMPL(MTUParam, KV_MTUParam_FIELDS)
