#pragma once
// The on-screen display limits of a device (items, canvases, width, height)
// with its font and time-format abilities.

#include "OSDFontAbility.h"
#include "OSDFormatAbility.h"
#include "RecordDecl.h"

#define KV_OSDAbility_FIELDS(F)             \
    F(int32_t, OSDMaxNum)                   \
    F(int32_t, CanvasMaxNum)                \
    F(int32_t, OSDMaxWidth)                 \
    F(int32_t, OSDMaxHeight)                \
    F(OSDFontAbility, OSDFontAbility)       \
    F(OSDFormatAbility, OSDFormatAbility)

KV_RECORD(OSDAbility, BaseDomain, 211, KV_OSDAbility_FIELDS)
