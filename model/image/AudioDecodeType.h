#pragma once
// One audio decoding that a device offers: number, mode and name.

#include "RecordDecl.h"

#define KV_AudioDecodeType_FIELDS(F) \
    F(int32_t, AudioDecodeTypeId)    \
    F(int32_t, AudioDecodeTypeMode)  \
    F(std::string, AudioDecodeTypeName)

KV_RECORD(AudioDecodeType, BaseDomain, 32, KV_AudioDecodeType_FIELDS)
