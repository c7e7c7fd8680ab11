// Stream configuration, stream requests and stream information:
// StreamConfigure, StreamlInfo, VideoStreamRequestInfo, VideoStreamParamReq,
// VideoStreamResponseInfo, DataChannelRequesInfo, VideoInfo and
// VideoChannelStatistic.

#include "DataChannelRequesInfo.h"
#include "RecordImpl.h"
#include "StreamConfigure.h"
#include "StreamlInfo.h"
#include "VideoChannelStatistic.h"
#include "VideoInfo.h"
#include "VideoStreamParamReq.h"
#include "VideoStreamRequestInfo.h"
#include "VideoStreamResponseInfo.h"

// Instantiates eight stream records from their headers' field lists; none passes an order
// argument, so each element's attributes follow its list. StreamConfigure thus writes width before
// height and a double frame rate, unlike AVStreamParam's height-first, whole-number layout, which
// keeps the two records from sharing one field list.
KV_RECORD_IMPL(StreamConfigure, KV_StreamConfigure_FIELDS)
KV_RECORD_IMPL(StreamlInfo, KV_StreamlInfo_FIELDS)
KV_RECORD_IMPL(VideoStreamRequestInfo, KV_VideoStreamRequestInfo_FIELDS)
KV_RECORD_IMPL(VideoStreamParamReq, KV_VideoStreamParamReq_FIELDS)
KV_RECORD_IMPL(VideoStreamResponseInfo, KV_VideoStreamResponseInfo_FIELDS)
KV_RECORD_IMPL(DataChannelRequesInfo, KV_DataChannelRequesInfo_FIELDS)
KV_RECORD_IMPL(VideoInfo, KV_VideoInfo_FIELDS)
KV_RECORD_IMPL(VideoChannelStatistic, KV_VideoChannelStatistic_FIELDS)
