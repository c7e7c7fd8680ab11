// Snapshot files and queries: SnapshotFile, SnapshotQueryCondition,
// SnapshotQueryInfo and SnapshotQueryResult.

#include "RecordImpl.h"
#include "SnapshotFile.h"
#include "SnapshotQueryCondition.h"
#include "SnapshotQueryInfo.h"
#include "SnapshotQueryResult.h"

// Generates the four snapshot query records from their headers' field lists. SnapshotQueryResult
// holds SnapshotFile entries, and both are built here from the same included headers.
KV_RECORD_IMPL(SnapshotFile, KV_SnapshotFile_FIELDS)
KV_RECORD_IMPL(SnapshotQueryCondition, KV_SnapshotQueryCondition_FIELDS)
KV_RECORD_IMPL(SnapshotQueryInfo, KV_SnapshotQueryInfo_FIELDS)
KV_RECORD_IMPL(SnapshotQueryResult, KV_SnapshotQueryResult_FIELDS)
