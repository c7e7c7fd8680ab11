// Fisheye mounting and dewarping: FisheyeAbility, FisheyeMountAbility,
// FisheyeVideoAbility, FisheyeDewarpMode, FisheyeParam, FisheyeDewarpModeParam,
// FisheyeMountParam, FisheyePTZPreset, FisheyeRegionDewarp and RegionDewarp.

#include "FisheyeAbility.h"
#include "FisheyePTZPreset.h"
#include "FisheyeParam.h"
#include "FisheyeRegionDewarp.h"
#include "RecordImpl.h"

// Expands the record implementation for ten fisheye records, each from its header's field list and
// with no further option. Each nested record comes before its holder. The mount ability, dewarp
// mode and video ability come before FisheyeAbility, the two parameters before FisheyeParam, and
// RegionDewarp before FisheyeRegionDewarp.
KV_RECORD_IMPL(FisheyeMountAbility, KV_FisheyeMountAbility_FIELDS)
KV_RECORD_IMPL(FisheyeDewarpMode, KV_FisheyeDewarpMode_FIELDS)
KV_RECORD_IMPL(FisheyeVideoAbility, KV_FisheyeVideoAbility_FIELDS)
KV_RECORD_IMPL(FisheyeAbility, KV_FisheyeAbility_FIELDS)
KV_RECORD_IMPL(FisheyeDewarpModeParam, KV_FisheyeDewarpModeParam_FIELDS)
KV_RECORD_IMPL(FisheyeMountParam, KV_FisheyeMountParam_FIELDS)
KV_RECORD_IMPL(FisheyeParam, KV_FisheyeParam_FIELDS)
KV_RECORD_IMPL(FisheyePTZPreset, KV_FisheyePTZPreset_FIELDS)
KV_RECORD_IMPL(RegionDewarp, KV_RegionDewarp_FIELDS)
KV_RECORD_IMPL(FisheyeRegionDewarp, KV_FisheyeRegionDewarp_FIELDS)
