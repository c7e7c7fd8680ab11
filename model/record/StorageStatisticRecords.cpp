// Storage statistics and snapshot status: DeviceRecordStatReport,
// SnapshotStatus and SnapshotSpaceInfo.

#include "DeviceRecordStatReport.h"
#include "RecordImpl.h"
#include "SnapshotSpaceInfo.h"
#include "SnapshotStatus.h"

KV_RECORD_IMPL(DeviceRecordStatReport, KV_DeviceRecordStatReport_FIELDS)
KV_RECORD_IMPL(SnapshotStatus, KV_SnapshotStatus_FIELDS)
KV_RECORD_IMPL(SnapshotSpaceInfo, KV_SnapshotSpaceInfo_FIELDS)
