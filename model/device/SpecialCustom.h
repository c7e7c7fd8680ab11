#pragma once
// Which stream facts a display shows: display information (attribute spelt
// "DispalyInfoShowFlag"), stream name, encoding type, resolution name, frame
// rate and bit rate.

#include "RecordDecl.h"

#define KV_SpecialCustom_FIELDS(F)  \
    F(bool, DispalyInfoShowFlag)    \
    F(bool, StreamNameShowFlag)     \
    F(bool, EncodeTypeShowFlag)     \
    F(bool, ResolutionNameShowFlag) \
    F(bool, FrameRateShowFlag)      \
    F(bool, BitRateShowFlag)

KV_RECORD(SpecialCustom, BaseDomain, 336, KV_SpecialCustom_FIELDS)
