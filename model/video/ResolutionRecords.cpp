// Resolutions and video systems: VideoSystem, VideoSystemParam,
// CameraVideoSystem, Resolution, VideoResolution, SourceResolution,
// SourceResolutionAbility, VideoResolutionAbilityParamItem,
// VideoResolutionAbilityParam and VideoResolutionAbilityConfig.

#include "CameraVideoSystem.h"
#include "RecordImpl.h"
#include "Resolution.h"
#include "SourceResolution.h"
#include "SourceResolutionAbility.h"
#include "VideoResolution.h"
#include "VideoResolutionAbilityConfig.h"
#include "VideoResolutionAbilityParam.h"
#include "VideoResolutionAbilityParamItem.h"
#include "VideoSystem.h"
#include "VideoSystemParam.h"

// Instantiates the implementations of ten resolution and video-system records, each from the field
// list its header declares, so a change to a header's list changes that record's reading and
// writing here too. Some records nest others: SourceResolution holds a VideoSystem and a
// VideoResolution, and CameraVideoSystem holds a VideoSystemParam, so their elements carry those
// records as children.
KV_RECORD_IMPL(VideoSystem, KV_VideoSystem_FIELDS)
KV_RECORD_IMPL(VideoSystemParam, KV_VideoSystemParam_FIELDS)
KV_RECORD_IMPL(CameraVideoSystem, KV_CameraVideoSystem_FIELDS)
KV_RECORD_IMPL(Resolution, KV_Resolution_FIELDS)
KV_RECORD_IMPL(VideoResolution, KV_VideoResolution_FIELDS)
KV_RECORD_IMPL(SourceResolution, KV_SourceResolution_FIELDS)
KV_RECORD_IMPL(SourceResolutionAbility, KV_SourceResolutionAbility_FIELDS)
KV_RECORD_IMPL(VideoResolutionAbilityParamItem, KV_VideoResolutionAbilityParamItem_FIELDS)
KV_RECORD_IMPL(VideoResolutionAbilityParam, KV_VideoResolutionAbilityParam_FIELDS)
KV_RECORD_IMPL(VideoResolutionAbilityConfig, KV_VideoResolutionAbilityConfig_FIELDS)
