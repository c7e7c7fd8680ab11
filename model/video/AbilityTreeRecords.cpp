// The audio-video ability tree and the per-camera video parameters:
// AVAbilityConfig, AVAbility, UserVideoConfig, UserVideoParam and
// VideoCaptureParam.

#include "AVAbility.h"
#include "AVAbilityConfig.h"
#include "RecordImpl.h"
#include "UserVideoConfig.h"
#include "UserVideoParam.h"
#include "VideoCaptureParam.h"

KV_RECORD_IMPL(AVAbilityConfig, KV_AVAbilityConfig_FIELDS)
KV_RECORD_IMPL(AVAbility, KV_AVAbility_FIELDS)
KV_RECORD_IMPL(UserVideoConfig, KV_UserVideoConfig_FIELDS)
KV_RECORD_IMPL(UserVideoParam, KV_UserVideoParam_FIELDS)
KV_RECORD_IMPL(VideoCaptureParam, KV_VideoCaptureParam_FIELDS)
