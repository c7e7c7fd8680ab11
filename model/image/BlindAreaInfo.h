#pragma once
// A privacy mask with the PTZ position it belongs to. It travels as
// "BlindAreaInfoV2"; the items of its list form are tagged "BlindAreaInfo".

#include "BlindAreaParam.h"
#include "PTZPointParam.h"
#include "RecordDecl.h"

#define KV_BlindAreaInfo_FIELDS(F)      \
    F(BlindAreaParam, BlindAreaParam)   \
    F(PTZPointParam, PTZPointParam)

KV_RECORD(BlindAreaInfo, BaseDomain, 52, KV_BlindAreaInfo_FIELDS, kv::element("BlindAreaInfoV2"))
