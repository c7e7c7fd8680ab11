// Video ability, base streams and encoder parameters: VideoAbility,
// VideoAbilityParam, BaseStream, VideoEncoderParam and SVCStreamAbility.

#include "BaseStream.h"
#include "RecordImpl.h"
#include "SVCStreamAbility.h"
#include "VideoAbility.h"
#include "VideoAbilityParam.h"
#include "VideoEncoderParam.h"

KV_RECORD_IMPL(VideoAbility, KV_VideoAbility_FIELDS)
KV_RECORD_IMPL(VideoAbilityParam, KV_VideoAbilityParam_FIELDS)
KV_RECORD_IMPL(BaseStream, KV_BaseStream_FIELDS)
KV_RECORD_IMPL(VideoEncoderParam, KV_VideoEncoderParam_FIELDS)
KV_RECORD_IMPL(SVCStreamAbility, KV_SVCStreamAbility_FIELDS)
