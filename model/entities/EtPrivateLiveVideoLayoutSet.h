#pragma once
// A user's private live-view layouts (child "LiveVideoLayoutList"; a
// missing child empties the list).

#include "LiveVideoLayout.h"
#include "RecordDecl.h"

#define KV_EtPrivateLiveVideoLayoutSet_FIELDS(F)         \
    F(std::vector<LiveVideoLayout>, LiveVideoLayoutList) \
    F(std::string, UserName)

KV_RECORD(EtPrivateLiveVideoLayoutSet, BaseDomain, 1007, KV_EtPrivateLiveVideoLayoutSet_FIELDS)
