// Live-view layouts with their windows and channels, the layout played last,
// monitor numbers and window modes. All silent: a missing attribute reads as
// 0 or empty, a missing window or channel list as an empty list.

#include "LastPlayLayout.h"
#include "LayoutWindow.h"
#include "LiveVideoChannel.h"
#include "LiveVideoLayout.h"
#include "MonitorID.h"
#include "RecordImpl.h"
#include "WindowModeInfo.h"

KV_RECORD_IMPL(LiveVideoChannel, KV_LiveVideoChannel_FIELDS)
KV_RECORD_IMPL(LayoutWindow, KV_LayoutWindow_FIELDS)
KV_RECORD_IMPL(LiveVideoLayout, KV_LiveVideoLayout_FIELDS)
KV_RECORD_IMPL(LastPlayLayout, KV_LastPlayLayout_FIELDS)
KV_RECORD_IMPL(MonitorID, KV_MonitorID_FIELDS)
KV_RECORD_IMPL(WindowModeInfo, KV_WindowModeInfo_FIELDS)
