// Snapshot settings: SnapshotParameter, SnapshotParam, SnapshotParamEX,
// SnapshotStorageParam, SnapshotTriggerParameter, SnapShotConfig and
// RemoteSnapshotParam.

#include "RecordImpl.h"
#include "RemoteSnapshotParam.h"
#include "SnapShotConfig.h"
#include "SnapshotParam.h"
#include "SnapshotParamEX.h"
#include "SnapshotParameter.h"
#include "SnapshotStorageParam.h"
#include "SnapshotTriggerParameter.h"

// Generates the seven snapshot setting records, each from the field list its header declares.
// SnapshotParamEX nests SnapshotStorageParam entries and SnapshotParameter nests a
// VideoResolution, so a field change in a nested record also alters what these containers carry.
KV_RECORD_IMPL(SnapshotParameter, KV_SnapshotParameter_FIELDS)
KV_RECORD_IMPL(SnapshotParam, KV_SnapshotParam_FIELDS)
KV_RECORD_IMPL(SnapshotStorageParam, KV_SnapshotStorageParam_FIELDS)
KV_RECORD_IMPL(SnapshotParamEX, KV_SnapshotParamEX_FIELDS)
KV_RECORD_IMPL(SnapshotTriggerParameter, KV_SnapshotTriggerParameter_FIELDS)
KV_RECORD_IMPL(SnapShotConfig, KV_SnapShotConfig_FIELDS)
KV_RECORD_IMPL(RemoteSnapshotParam, KV_RemoteSnapshotParam_FIELDS)
