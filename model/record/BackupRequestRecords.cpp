// Backup requests and progress: BackupReq, BackupTaskQueryReq,
// BackupStateQueryReq, TaskId, Percent and RecordChannelReq.

#include "BackupReq.h"
#include "BackupStateQueryReq.h"
#include "BackupTaskQueryReq.h"
#include "Percent.h"
#include "RecordChannelReq.h"
#include "RecordImpl.h"
#include "TaskId.h"

// Each line defines one record's mapping from the field list passed to it, in that list's order.
// BackupStateQueryReq is given the BackupTaskQueryReq list.
KV_RECORD_IMPL(BackupReq, KV_BackupReq_FIELDS)
KV_RECORD_IMPL(BackupTaskQueryReq, KV_BackupTaskQueryReq_FIELDS)
KV_RECORD_IMPL(BackupStateQueryReq, KV_BackupTaskQueryReq_FIELDS)
KV_RECORD_IMPL(TaskId, KV_TaskId_FIELDS)
KV_RECORD_IMPL(Percent, KV_Percent_FIELDS)
KV_RECORD_IMPL(RecordChannelReq, KV_RecordChannelReq_FIELDS)
