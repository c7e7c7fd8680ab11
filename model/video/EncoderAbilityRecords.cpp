// Encoder abilities and encoder parameter items: VideoEncoderAbilityConfig,
// VideoEncoderAbilityParam, VideoEncoderParamItem, StreamEncodeAbility and
// StreamEncodeAbilityItem.

#include "RecordImpl.h"
#include "StreamEncodeAbility.h"
#include "StreamEncodeAbilityItem.h"
#include "VideoEncoderAbilityConfig.h"
#include "VideoEncoderAbilityParam.h"
#include "VideoEncoderParamItem.h"

KV_RECORD_IMPL(VideoEncoderAbilityConfig, KV_VideoEncoderAbilityConfig_FIELDS)
// The total encode ability is written second, after the encoder type.
KV_RECORD_IMPL(VideoEncoderAbilityParam, KV_VideoEncoderAbilityParam_FIELDS,
               kv::order("EncoderType", "VideoEncodeTotleAbility", "EncoderName", "EncodeLevelList",
                         "VideoEncoderParamItemList"))
KV_RECORD_IMPL(VideoEncoderParamItem, KV_VideoEncoderParamItem_FIELDS)
KV_RECORD_IMPL(StreamEncodeAbility, KV_StreamEncodeAbility_FIELDS)
KV_RECORD_IMPL(StreamEncodeAbilityItem, KV_StreamEncodeAbilityItem_FIELDS)
