#pragma once
// One on-screen display item: its area and arrow, kind, switch, show mode and
// text.

#include "RecordDecl.h"

#define KV_OSDInfo_FIELDS(F) \
    F(int32_t, AreaID)       \
    F(int32_t, ArrowID)      \
    F(int32_t, Type)         \
    F(bool, EnableFlag)      \
    F(int32_t, ShowMode)     \
    F(std::string, Info)

KV_RECORD(OSDInfo, BaseDomain, 215, KV_OSDInfo_FIELDS)
