// Audio formats and audio types: AudioInfo, AudioEncodeQuality, AudioInType,
// AudioOutType, AudioEncodeType, AudioDecodeType, AudioEncodeTypeParam and
// AudioDecodeTypeParam. All read silently.

#include "AudioCodecTypeParams.h"
#include "AudioDecodeType.h"
#include "AudioEncodeType.h"
#include "AudioFormats.h"
#include "AudioInType.h"
#include "AudioOutType.h"
#include "RecordImpl.h"

KV_RECORD_IMPL(AudioInfo, KV_AudioFormat_FIELDS)
KV_RECORD_IMPL(AudioEncodeQuality, KV_AudioFormat_FIELDS)
KV_RECORD_IMPL(AudioInType, KV_AudioInType_FIELDS)
KV_RECORD_IMPL(AudioOutType, KV_AudioOutType_FIELDS)
KV_RECORD_IMPL(AudioEncodeType, KV_AudioEncodeType_FIELDS)
KV_RECORD_IMPL(AudioDecodeType, KV_AudioDecodeType_FIELDS)
KV_RECORD_IMPL(AudioEncodeTypeParam, KV_AudioCodecTypeParam_FIELDS)
KV_RECORD_IMPL(AudioDecodeTypeParam, KV_AudioCodecTypeParam_FIELDS)
