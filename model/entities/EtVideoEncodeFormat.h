#pragma once
// A video encode format.

#include "RecordDecl.h"

#define KV_EtVideoEncodeFormat_FIELDS(F) \
    F(int32_t, VideoEncodeFormat)

KV_RECORD(EtVideoEncodeFormat, BaseDomain, 1046, KV_EtVideoEncodeFormat_FIELDS)
