// The protocol catalogue: ProtocolConfigAbility, ProtocolType, ProtocolInfo,
// ProtocolConfigParam, ProtocolConfigParamItem and ProtocolTypeInfo.

#include "ProtocolConfigAbility.h"
#include "ProtocolConfigParam.h"
#include "ProtocolConfigParamItem.h"
#include "ProtocolInfo.h"
#include "ProtocolType.h"
#include "ProtocolTypeInfo.h"
#include "RecordImpl.h"

// Generates the six protocol catalogue records from their headers' field lists.
// ProtocolConfigParam nests one ProtocolConfigParamItem and ProtocolConfigAbility holds a
// ProtocolType list, so each nested record's header is included alongside its container's.
KV_RECORD_IMPL(ProtocolInfo, KV_ProtocolInfo_FIELDS)
KV_RECORD_IMPL(ProtocolType, KV_ProtocolType_FIELDS)
KV_RECORD_IMPL(ProtocolConfigAbility, KV_ProtocolConfigAbility_FIELDS)
KV_RECORD_IMPL(ProtocolConfigParamItem, KV_ProtocolConfigParamItem_FIELDS)
KV_RECORD_IMPL(ProtocolConfigParam, KV_ProtocolConfigParam_FIELDS)
KV_RECORD_IMPL(ProtocolTypeInfo, KV_ProtocolTypeInfo_FIELDS)
