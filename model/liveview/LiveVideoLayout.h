#pragma once
// A recorder's live-view layout: its name and owner, access control, layout
// mode, window count, cycle-scan interval and windows. LayoutWindowNum is
// carried as given; nothing compares it with the window list.

#include "LayoutWindow.h"
#include "RecordDecl.h"

#define KV_LiveVideoLayout_FIELDS(F) \
    F(std::string, LayoutName)       \
    F(std::string, UserName)         \
    F(int32_t, AccessControlType)    \
    F(int32_t, LayoutMode)           \
    F(int32_t, LayoutWindowNum)      \
    F(int32_t, CycleScanInterval)    \
    F(std::vector<LayoutWindow>, LayoutWindowList)

KV_RECORD(LiveVideoLayout, BaseDomain, 166, KV_LiveVideoLayout_FIELDS)
