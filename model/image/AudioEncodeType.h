#pragma once
// One audio encoding that a device offers: number, mode and name.

#include "RecordDecl.h"

#define KV_AudioEncodeType_FIELDS(F) \
    F(int32_t, AudioEncodeTypeId)    \
    F(int32_t, AudioEncodeTypeMode)  \
    F(std::string, AudioEncodeTypeName)

KV_RECORD(AudioEncodeType, BaseDomain, 34, KV_AudioEncodeType_FIELDS)
