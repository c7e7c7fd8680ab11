// Device and channel access: ChannelAccessParam, VideoDeviceAccessParam and
// SearchDeviceInfoEx. All read silently.

#include "ChannelAccessParam.h"
#include "RecordImpl.h"
#include "SearchDeviceInfoEx.h"
#include "VideoDeviceAccessParam.h"

KV_RECORD_IMPL(ChannelAccessParam, KV_ChannelAccessParam_FIELDS)
KV_RECORD_IMPL(VideoDeviceAccessParam, KV_VideoDeviceAccessParam_FIELDS)
KV_RECORD_IMPL(SearchDeviceInfoEx, KV_SearchDeviceInfoEx_FIELDS)
