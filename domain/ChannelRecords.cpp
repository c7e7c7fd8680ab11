// ChannelInfo, ChannelId, NetId and Response.

#include "ChannelId.h"
#include "ChannelInfo.h"
#include "NetId.h"
#include "RecordImpl.h"
#include "Response.h"

// Each expansion needs its header's FIELDS macro, so every header is included above.
KV_RECORD_IMPL(ChannelInfo, KV_ChannelInfo_FIELDS)
KV_RECORD_IMPL(ChannelId, KV_ChannelId_FIELDS)
KV_RECORD_IMPL(NetId, KV_NetId_FIELDS)
KV_RECORD_IMPL(Response, KV_Response_FIELDS)
