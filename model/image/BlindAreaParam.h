#pragma once
// One privacy mask ("blind area") of a channel: id, switch, colour (under the
// tag "Color"), rectangle, name, mirror value and mask type. The type starts
// at 1, yet a missing "Type" reads 0 like every missing number.

#include "AreaParam.h"
#include "ColorParam.h"
#include "RecordDecl.h"

#define KV_BlindAreaParam_FIELDS(F) \
    F(int32_t, ChannelId)           \
    F(int32_t, AreaId)              \
    F(bool, EnableFlag)             \
    F(ColorParam, Color)            \
    F(AreaParam, AreaParam)         \
    F(std::string, AreaName)        \
    F(int32_t, MirrorValue)         \
    F(int32_t, Type, kv::def(1))

KV_RECORD(BlindAreaParam, BaseDomain, 53, KV_BlindAreaParam_FIELDS)
