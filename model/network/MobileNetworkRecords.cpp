// The mobile (3G) network: I3GAbilityParam, I3GPolicyParam with its two
// policies, I3GStateParam and I3GNetworkParam.

#include "I3GAbilityParam.h"
#include "I3GMessageConnectPolicyParam.h"
#include "I3GNetworkParam.h"
#include "I3GPolicyParam.h"
#include "I3GStateParam.h"
#include "I3GTimeConnectPolicyParam.h"
#include "RecordImpl.h"

KV_RECORD_IMPL(I3GAbilityParam, KV_I3GAbilityParam_FIELDS)
KV_RECORD_IMPL(I3GMessageConnectPolicyParam, KV_I3GMessageConnectPolicyParam_FIELDS)
KV_RECORD_IMPL(I3GTimeConnectPolicyParam, KV_I3GTimeConnectPolicyParam_FIELDS)
KV_RECORD_IMPL(I3GPolicyParam, KV_I3GPolicyParam_FIELDS)
KV_RECORD_IMPL(I3GStateParam, KV_I3GStateParam_FIELDS)
KV_RECORD_IMPL(I3GNetworkParam, KV_I3GNetworkParam_FIELDS)
