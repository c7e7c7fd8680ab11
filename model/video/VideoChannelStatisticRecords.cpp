// VideoChannelStatistic: the state of one camera channel.

#include "RecordImpl.h"
#include "VideoChannelStatistic.h"

KV_RECORD_IMPL(VideoChannelStatistic, KV_VideoChannelStatistic_FIELDS)
