#pragma once
// How record files are cut, named and formatted.

#include "RecordDecl.h"

#define KV_WritePolicy_FIELDS(F)     \
    F(int32_t, StoragePolicy)        \
    F(int32_t, RecordLengthMode)     \
    F(int32_t, RecordFileMaxSize)    \
    F(int32_t, RecordFileTime)       \
    F(std::string, FileNameSuffix)   \
    F(int32_t, RecordFormatType)

KV_RECORD(WritePolicy, BaseDomain, 403, KV_WritePolicy_FIELDS)
