#pragma once
// A total frame count.

#include "RecordDecl.h"

#define KV_EtTotalFrames_FIELDS(F) F(int32_t, Frames)

KV_RECORD(EtTotalFrames, BaseDomain, 1091, KV_EtTotalFrames_FIELDS)
