/*
 * Declares a record holding only a list of SnapshotStorageParam entries, so that entry header is
 * included first.
 */
#pragma once
// The storage servers for pictures.

#include <vector>

#include "RecordDecl.h"
#include "SnapshotStorageParam.h"

#define KV_SnapshotParamEX_FIELDS(F) \
    F(std::vector<SnapshotStorageParam>, SnapshotStorageParamList)

KV_RECORD(SnapshotParamEX, BaseDomain, 324, KV_SnapshotParamEX_FIELDS)
