#pragma once
// A storage server that receives pictures: its kind and address (carried as
// text, never contacted by this record).

#include "RecordDecl.h"

#define KV_SnapshotStorageParam_FIELDS(F) \
    F(int32_t, ServerType)                \
    F(std::string, ServerAddress)

KV_RECORD(SnapshotStorageParam, BaseDomain, 329, KV_SnapshotStorageParam_FIELDS)
