// Storage policies and storage targets: WritePolicy, SavePolicy,
// SpacePolicy, LocalStorageParam and NasStorageParam.

#include "LocalStorageParam.h"
#include "NasStorageParam.h"
#include "RecordImpl.h"
#include "SavePolicy.h"
#include "SpacePolicy.h"
#include "WritePolicy.h"

KV_RECORD_IMPL(WritePolicy, KV_WritePolicy_FIELDS)
KV_RECORD_IMPL(SavePolicy, KV_SavePolicy_FIELDS)
KV_RECORD_IMPL(SpacePolicy, KV_SpacePolicy_FIELDS)
KV_RECORD_IMPL(LocalStorageParam, KV_LocalStorageParam_FIELDS)
KV_RECORD_IMPL(NasStorageParam, KV_NasStorageParam_FIELDS)
