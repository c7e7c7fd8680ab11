// VideoEncodeQuality: the encoding settings of one video stream.

#include "RecordImpl.h"
#include "VideoEncodeQuality.h"

KV_RECORD_IMPL(VideoEncodeQuality, KV_VideoEncodeQuality_FIELDS)
