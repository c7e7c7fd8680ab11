#pragma once
// A camera channel and stream placed in a window rectangle (child
// "LayoutVDRectInfo").

#include "LayoutVDRectInfo.h"
#include "RecordDecl.h"

#define KV_OperateLayoutVDRect_FIELDS(F) \
    F(int32_t, ChannelId)                \
    F(int32_t, StreamId)                 \
    F(LayoutVDRectInfo, LayoutVDRectInfo, kv::failIfMissing)

KV_RECORD(OperateLayoutVDRect, BaseDomain, 5301, KV_OperateLayoutVDRect_FIELDS)
