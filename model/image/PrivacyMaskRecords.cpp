// Privacy masks: BlindAreaParam, BlindAreaInfo, BlindAbility,
// BlindTypeAbility, BlindAbilityConfigure and MosaicParam. All read silently.

#include "BlindAbility.h"
#include "BlindAbilityConfigure.h"
#include "BlindAreaInfo.h"
#include "BlindAreaParam.h"
#include "BlindTypeAbility.h"
#include "MosaicParam.h"
#include "RecordImpl.h"

// Builds the six privacy-mask records from their field lists, with no record-level option.
// Defaults come from the lists: a missing BlindStreamID reads 1, while a missing Type or BlindType
// reads 0.
KV_RECORD_IMPL(BlindAreaParam, KV_BlindAreaParam_FIELDS)
KV_RECORD_IMPL(BlindAreaInfo, KV_BlindAreaInfo_FIELDS)
KV_RECORD_IMPL(BlindTypeAbility, KV_BlindTypeAbility_FIELDS)
KV_RECORD_IMPL(BlindAbility, KV_BlindAbility_FIELDS)
KV_RECORD_IMPL(BlindAbilityConfigure, KV_BlindAbilityConfigure_FIELDS)
KV_RECORD_IMPL(MosaicParam, KV_MosaicParam_FIELDS)
