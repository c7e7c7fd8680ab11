#pragma once
// One playback exception: the consumer it concerns and an error number.

#include "RecordDecl.h"

#define KV_PlayException_FIELDS(F) \
    F(int32_t, ConsumerId)         \
    F(int32_t, ErrorNO)

KV_RECORD(PlayException, BaseDomain, 222, KV_PlayException_FIELDS)
