// Manual recording and manual snapshot: ManualRecord, ManualRecordParameter,
// ManualRecordPolicy, ManualRecordStatus and ManualSnapshotParameter.

#include "ManualRecord.h"
#include "ManualRecordParameter.h"
#include "ManualRecordPolicy.h"
#include "ManualRecordStatus.h"
#include "ManualSnapshotParameter.h"
#include "RecordImpl.h"

// None of these five records passes kv::strict, unlike HDStorageInitParam in RaidRecords.cpp, so a
// missing attribute does not fail the read of these records.
KV_RECORD_IMPL(ManualRecord, KV_ManualRecord_FIELDS)
KV_RECORD_IMPL(ManualRecordParameter, KV_ManualRecordParameter_FIELDS)
KV_RECORD_IMPL(ManualRecordPolicy, KV_ManualRecordPolicy_FIELDS)
KV_RECORD_IMPL(ManualRecordStatus, KV_ManualRecordStatus_FIELDS)
KV_RECORD_IMPL(ManualSnapshotParameter, KV_ManualSnapshotParameter_FIELDS)
