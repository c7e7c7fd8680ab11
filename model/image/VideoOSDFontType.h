#pragma once
// One on-screen display font: its id and description.

#include "RecordDecl.h"

#define KV_VideoOSDFontType_FIELDS(F) \
    F(int32_t, FontID)                \
    F(std::string, Description)

KV_RECORD(VideoOSDFontType, BaseDomain, 381, KV_VideoOSDFontType_FIELDS)
