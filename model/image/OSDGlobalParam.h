#pragma once
// The global on-screen display settings of a channel: time format, font
// colour and inverse font colour (children named after the fields), font
// alpha, inverse flag and channel.

#include "RGBColor.h"
#include "RecordDecl.h"

#define KV_OSDGlobalParam_FIELDS(F)     \
    F(int32_t, TimeFormatID)            \
    F(RGBColor, OSDFontColor)           \
    F(RGBColor, OSDFontInverseColor)    \
    F(int32_t, OSDFontAlpha)            \
    F(bool, InverseFlag)                \
    F(int32_t, ChannelId)

KV_RECORD(OSDGlobalParam, BaseDomain, 214, KV_OSDGlobalParam_FIELDS)
