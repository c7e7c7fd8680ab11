// Playback stream control: RecordStreamCtrlInfo, RecordStreamResponseInfo
// and PlayException.

#include "PlayException.h"
#include "RecordImpl.h"
#include "RecordStreamCtrlInfo.h"
#include "RecordStreamResponseInfo.h"

// PlayException carries two integers. Like the other two, it is expanded from its header's field
// list, so its fields change only there.
KV_RECORD_IMPL(PlayException, KV_PlayException_FIELDS)
KV_RECORD_IMPL(RecordStreamCtrlInfo, KV_RecordStreamCtrlInfo_FIELDS)
KV_RECORD_IMPL(RecordStreamResponseInfo, KV_RecordStreamResponseInfo_FIELDS)
