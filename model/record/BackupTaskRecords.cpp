// Backup tasks: BackupTask, RecordBackupCondition, RecordBackupParam and
// BackupSettingParameter.

#include "BackupSettingParameter.h"
#include "BackupTask.h"
#include "RecordBackupCondition.h"
#include "RecordBackupParam.h"
#include "RecordImpl.h"

// Each line passes the field list macro from the matching header, so adding or removing a field
// there changes this record's implementation without edits here.
KV_RECORD_IMPL(RecordBackupCondition, KV_RecordBackupCondition_FIELDS)
KV_RECORD_IMPL(BackupTask, KV_BackupTask_FIELDS)
KV_RECORD_IMPL(RecordBackupParam, KV_RecordBackupParam_FIELDS)
KV_RECORD_IMPL(BackupSettingParameter, KV_BackupSettingParameter_FIELDS)
