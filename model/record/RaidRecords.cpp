// RAID: RaidAbility, RaidInfo, HDStorageInitParam and RaidGlobalConfig.

#include "HDStorageInitParam.h"
#include "RaidAbility.h"
#include "RaidGlobalConfig.h"
#include "RaidInfo.h"
#include "RecordImpl.h"

// Only HDStorageInitParam passes kv::strict, so a missing switch fails its read. RaidGlobalConfig
// also holds three switches but reads without that option.
KV_RECORD_IMPL(RaidAbility, KV_RaidAbility_FIELDS)
KV_RECORD_IMPL(RaidInfo, KV_RaidInfo_FIELDS)
KV_RECORD_IMPL(HDStorageInitParam, KV_HDStorageInitParam_FIELDS, kv::strict)
KV_RECORD_IMPL(RaidGlobalConfig, KV_RaidGlobalConfig_FIELDS)
