#pragma once
// The audio-video ability of one camera: audio encode and decode types,
// video-out ability, source resolution and stream encode abilities,
// region-of-interest ability, derived stream abilities, and the camera's video
// parameters. Travels only inside the ability configuration.

#include "AudioDecodeTypeParam.h"
#include "AudioEncodeTypeParam.h"
#include "ROIAbility.h"
#include "RecordDecl.h"
#include "SVCStreamAbility.h"
#include "SourceResolutionAbility.h"
#include "StreamEncodeAbility.h"
#include "UserVideoParam.h"
#include "VideoOutAbility.h"

#define KV_AVAbility_FIELDS(F)                                           \
    F(int32_t, Version)                                                  \
    F(bool, ResetFlag)                                                   \
    F(int32_t, CameraId)                                                 \
    F(std::vector<AudioEncodeTypeParam>, AudioEncodeTypeParamList)       \
    F(std::vector<AudioDecodeTypeParam>, AudioDecodeTypeParamList)       \
    F(VideoOutAbility, VideoOutAbility)                                  \
    F(std::vector<SourceResolutionAbility>, SourceResolutionAbilityList) \
    F(std::vector<StreamEncodeAbility>, StreamEncodeAbilityList)         \
    F(ROIAbility, ROIAbility)                                            \
    F(std::vector<SVCStreamAbility>, SVCStreamAbilityList)               \
    F(UserVideoParam, UserVideoParam)

KV_RECORD(AVAbility, BaseDomain, 1851, KV_AVAbility_FIELDS)
