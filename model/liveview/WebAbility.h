#pragma once
// The limits of a recorder's web client: its layouts (child "LayoutAbility";
// a missing one keeps them), the most playback channels and the most logins.
// Travels only inside the recorder's device ability.

#include "LayoutAbility.h"
#include "RecordDecl.h"

#define KV_WebAbility_FIELDS(F)          \
    F(LayoutAbility, LayoutAbility)      \
    F(int32_t, MaxPlaybackChannelNum)    \
    F(int32_t, MaxLoginNum)

KV_RECORD(WebAbility, BaseDomain, 5013, KV_WebAbility_FIELDS)
