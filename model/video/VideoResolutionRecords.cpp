// VideoResolution: a picture size.

#include "RecordImpl.h"
#include "VideoResolution.h"

KV_RECORD_IMPL(VideoResolution, KV_VideoResolution_FIELDS)
