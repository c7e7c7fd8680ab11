#pragma once
// The space usable for snapshots.

#include "RecordDecl.h"

#define KV_SnapshotSpaceInfo_FIELDS(F) \
    F(int32_t, UseableSpace)

KV_RECORD(SnapshotSpaceInfo, BaseDomain, 327, KV_SnapshotSpaceInfo_FIELDS)
