#pragma once
// One on-screen display canvas: its rectangle, font size, alignment, area id
// and the OSD items drawn on it. A canvas reports what it misses on reading:
// each of its four numbers ("getProperty get <name> failed \n", read as 0) and
// its item list (the missing text, then the failed-list text; the items are
// emptied). An empty item list says nothing.

#include "AreaParam.h"
#include "OSDInfo.h"
#include "RecordDecl.h"

#define KV_CanvasProper_FIELDS(F) \
    F(AreaParam, AreaParam)       \
    F(int32_t, FrontWidth)        \
    F(int32_t, FrontHeight)       \
    F(int32_t, AlignMode)         \
    F(int32_t, AreaID)            \
    F(std::vector<OSDInfo>, OSDInfoList, kv::reportedList)

KV_RECORD(CanvasProper, BaseDomain, 65, KV_CanvasProper_FIELDS)
