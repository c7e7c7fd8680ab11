/*
 * One stream's encode abilities: its stream id and a list of items, each an encoder type at a text
 * resolution id.
 */
#pragma once
// The encode abilities of one stream.

#include "RecordDecl.h"
#include "StreamEncodeAbilityItem.h"

#define KV_StreamEncodeAbility_FIELDS(F)                                 \
    F(int32_t, StreamId)                                                 \
    F(std::vector<StreamEncodeAbilityItem>, StreamEncodeAbilityItemList)

KV_RECORD(StreamEncodeAbility, BaseDomain, 340, KV_StreamEncodeAbility_FIELDS)
