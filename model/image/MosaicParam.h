#pragma once
// The width and height of a mosaic.

#include "RecordDecl.h"

#define KV_MosaicParam_FIELDS(F) \
    F(int32_t, Width)            \
    F(int32_t, Height)

KV_RECORD(MosaicParam, BaseDomain, 187, KV_MosaicParam_FIELDS)
