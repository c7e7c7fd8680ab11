// Head counting: ability, rule with its counting lines, query and results.
// Values read strictly; every child write guarded (the ability's capability
// children are never guarded).

#include "HCNTAbility.h"
#include "HCNTItem.h"
#include "HCNTParam.h"
#include "HCNTQueryCondition.h"
#include "HCNTQueryResult.h"
#include "HCNTRegionParam.h"

#include "IntelligenceAnalyseAbilityXml.h"
#include "RecordImpl.h"

template <>
struct kv::rec::RecordHooks<HCNTParam> : kv::rec::ConstructPreset<HCNTParam, &IntelligentEvent::setSourceType, 20>
{
};

KV_RECORD_IMPL(HCNTAbility, KV_HCNTAbility_FIELDS, kv::strict,
               kv::capabilityCodec(&IntelligenceAnalyseAbilityXml::kCapabilityCodec),
               kv::order("LibId", "enable", "Region", "DetailGet", "TriggerDirection", "MaxHCNT"))
KV_RECORD_IMPL(HCNTRegionParam, KV_HCNTRegionParam_FIELDS, kv::strictReadWrite)
KV_RECORD_IMPL(HCNTParam, KV_HCNTParam_FIELDS, kv::strictReadWrite,
               kv::order("SaveInterval", "MAXHCount", "IsGetDetail", "IntelligentEvent", "HCNTRegionParamList"))
KV_RECORD_IMPL(HCNTQueryCondition, KV_HCNTQueryCondition_FIELDS, kv::strict)
KV_RECORD_IMPL(HCNTItem, KV_HCNTItem_FIELDS, kv::strict)
KV_RECORD_IMPL(HCNTQueryResult, KV_HCNTQueryResult_FIELDS, kv::strictWrite)
