#pragma once
// The font choices of a device's on-screen display: font types, font colours,
// alpha values, inverse font colours, font sizes and OSD types, each under a
// wrapper of its own. The record lists are replaced by what their wrapper
// holds (a missing wrapper empties them); the alpha values and font sizes
// (one item element per value) are kept when the wrapper or every item of
// the item tag is missing, and items without their attribute are skipped.

#include "OSDType.h"
#include "RGBColor.h"
#include "RecordDecl.h"
#include "VideoOSDFontType.h"

#define KV_OSDFontAbility_FIELDS(F)                                                      \
    F(std::vector<VideoOSDFontType>, VideoOSDFontTypeList)                               \
    F(std::vector<RGBColor>, VideoOSDFontColorList)                                      \
    F(std::vector<int32_t>, VideoOSDFontAlphaList, kv::itemTag("VideoOSDFontAlpha"))     \
    F(std::vector<RGBColor>, VideoOSDFontInverseColorList)                               \
    F(std::vector<std::string>, FontSizeAbilityList, kv::itemTag("FontSizeAbility"))     \
    F(std::vector<OSDType>, OSDTypeList)

KV_RECORD(OSDFontAbility, BaseDomain, 212, KV_OSDFontAbility_FIELDS)
