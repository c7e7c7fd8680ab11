#pragma once
// The picture files found by a query.

#include <vector>

#include "RecordDecl.h"
#include "SnapshotFile.h"

#define KV_SnapshotQueryResult_FIELDS(F) \
    F(std::vector<SnapshotFile>, SnapshotFileList)

KV_RECORD(SnapshotQueryResult, BaseDomain, 1118, KV_SnapshotQueryResult_FIELDS)
