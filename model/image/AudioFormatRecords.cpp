// AudioInfo and AudioEncodeQuality: the two audio format records.

#include "AudioFormats.h"
#include "RecordImpl.h"

KV_RECORD_IMPL(AudioInfo, KV_AudioFormat_FIELDS)
KV_RECORD_IMPL(AudioEncodeQuality, KV_AudioFormat_FIELDS)
