// Player and playback commands and the player's messages. All strict both
// ways: a missing attribute is reported and fails the read, a missing child
// fails it without a message of its own, while a child that is there but
// does not read is passed over (the member keeps its value) and the read goes
// on; a child that is not written fails the write.

#include "LayoutVDRectInfo.h"
#include "LiveVideoPlayerParam.h"
#include "LiveVideoRate.h"
#include "MessageControlUIOperate.h"
#include "MessageMediaPlayerEvent.h"
#include "OperateLayoutVDRect.h"
#include "OperateRecordPlayback.h"
#include "RecordChannelPlayback.h"
#include "RecordImpl.h"
#include "RecordPlaybackParam.h"

KV_RECORD_IMPL(LayoutVDRectInfo, KV_LayoutVDRectInfo_FIELDS, kv::strictReadWrite)
KV_RECORD_IMPL(OperateLayoutVDRect, KV_OperateLayoutVDRect_FIELDS, kv::strictReadWrite)
KV_RECORD_IMPL(LiveVideoPlayerParam, KV_LiveVideoPlayerParam_FIELDS, kv::strictReadWrite)
KV_RECORD_IMPL(LiveVideoRate, KV_LiveVideoRate_FIELDS, kv::strictReadWrite)
KV_RECORD_IMPL(RecordPlaybackParam, KV_RecordPlaybackParam_FIELDS, kv::strictReadWrite)
KV_RECORD_IMPL(OperateRecordPlayback, KV_OperateRecordPlayback_FIELDS, kv::strictReadWrite)
KV_RECORD_IMPL(RecordChannelPlayback, KV_RecordChannelPlayback_FIELDS, kv::strictReadWrite)
KV_RECORD_IMPL(MessageMediaPlayerEvent, KV_MessageMediaPlayerEvent_FIELDS, kv::strictReadWrite)
KV_RECORD_IMPL(MessageControlUIOperate, KV_MessageControlUIOperate_FIELDS, kv::strictReadWrite)
