#pragma once
// Field-list shorthands of the analytics ability records: the values a record
// keeps of one capability child (see IntelligenceAnalyseAbilityXml.h), as
// capability fields named <Child><Value>.

#include "RecordDecl.h"

// A switch: its enable.
#define KV_ABILITY_SWITCH(F, Tag) F(bool, Tag##Enable, kv::capEnable(#Tag))
// A range: enable, maximum, minimum.
#define KV_ABILITY_RANGE(F, Tag)                  \
    F(bool, Tag##Enable, kv::capEnable(#Tag))     \
    F(int32_t, Tag##Max, kv::capMax(#Tag))        \
    F(int32_t, Tag##Min, kv::capMin(#Tag))
// A range declared as enable, minimum, maximum.
#define KV_ABILITY_RANGE_MIN_MAX(F, Tag)          \
    F(bool, Tag##Enable, kv::capEnable(#Tag))     \
    F(int32_t, Tag##Min, kv::capMin(#Tag))        \
    F(int32_t, Tag##Max, kv::capMax(#Tag))
// A float range: enable, maximum, minimum.
#define KV_ABILITY_FLOAT_RANGE(F, Tag)            \
    F(bool, Tag##Enable, kv::capEnable(#Tag))     \
    F(float, Tag##Max, kv::capMax(#Tag))          \
    F(float, Tag##Min, kv::capMin(#Tag))
// The unit of a switch or range: at most 10 characters.
#define KV_ABILITY_UNIT(F, Tag) F(kv::FixedText<11>, Tag##Unit, kv::capUnit(#Tag))
// The values of the "Region" child.
#define KV_ABILITY_REGION_ENABLE(F) F(bool, RegionEnable, kv::capEnable("Region"))
#define KV_ABILITY_REGION_EDGE_NUM(F) F(int32_t, RegionEdgeNum, kv::capEdgeNum("Region"))
#define KV_ABILITY_REGION_MAX_REGION_NUM(F) F(int32_t, RegionMaxRegionNum, kv::capMaxRegionNum("Region"))
#define KV_ABILITY_REGION(F)          \
    KV_ABILITY_REGION_ENABLE(F)       \
    KV_ABILITY_REGION_EDGE_NUM(F)     \
    KV_ABILITY_REGION_MAX_REGION_NUM(F)
// The ability's own enable ("enable"; named "Enable" in its line).
#define KV_ABILITY_OWN_ENABLE(F) F(bool, enable, kv::messageName("Enable"))
// The fields of the abilities of the rules on a target that stays (no
// parking, objects left and moved), in their order: details switch, region,
// target size and time ranges with their units.
#define KV_ABILITY_STAY_RULE(F)             \
    F(int32_t, LibId)                       \
    KV_ABILITY_SWITCH(F, DetailGet)         \
    KV_ABILITY_REGION_EDGE_NUM(F)           \
    KV_ABILITY_OWN_ENABLE(F)                \
    KV_ABILITY_REGION_MAX_REGION_NUM(F)     \
    KV_ABILITY_RANGE(F, MaxTargetSize)      \
    KV_ABILITY_RANGE(F, MinTargetSize)      \
    KV_ABILITY_RANGE(F, MinTime)            \
    KV_ABILITY_REGION_ENABLE(F)             \
    KV_ABILITY_UNIT(F, MaxTargetSize)       \
    KV_ABILITY_UNIT(F, MinTargetSize)       \
    KV_ABILITY_UNIT(F, MinTime)
