// Stream parameters: AVStreamParam, SVCStreamParam, ChannelStreamParam,
// CameraSVCStreamParam, DeviceAVStreamParam and StreamId.

#include "AVStreamParam.h"
#include "CameraSVCStreamParam.h"
#include "ChannelStreamParam.h"
#include "DeviceAVStreamParam.h"
#include "RecordImpl.h"
#include "SVCStreamParam.h"
#include "StreamId.h"

// Instantiates six stream-parameter records from their headers' field lists. ChannelStreamParam's
// two lists carry kv::keepingList, so a missing or unreadable wrapper leaves them as they were;
// CameraSVCStreamParam reads its list before its channel id.
KV_RECORD_IMPL(AVStreamParam, KV_AVStreamParam_FIELDS)
KV_RECORD_IMPL(SVCStreamParam, KV_SVCStreamParam_FIELDS)
KV_RECORD_IMPL(ChannelStreamParam, KV_ChannelStreamParam_FIELDS)
KV_RECORD_IMPL(CameraSVCStreamParam, KV_CameraSVCStreamParam_FIELDS)
KV_RECORD_IMPL(DeviceAVStreamParam, KV_DeviceAVStreamParam_FIELDS)
KV_RECORD_IMPL(StreamId, KV_StreamId_FIELDS)
