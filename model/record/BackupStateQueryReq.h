#pragma once
// A query of backup state: the fields and form of the backup task query,
// under an element name of its own.

#include "BackupTaskQueryReq.h"
#include "RecordDecl.h"

KV_RECORD(BackupStateQueryReq, BaseDomain, 5046, KV_BackupTaskQueryReq_FIELDS)
