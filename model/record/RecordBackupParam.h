#pragma once
// A file size, a sub-directory type, a common-file flag and one record
// directory (the child "RecordDirInfo").

#include "RecordDecl.h"
#include "RecordDirInfo.h"

#define KV_RecordBackupParam_FIELDS(F) \
    F(int32_t, FileSize)               \
    F(int32_t, SubDirType)             \
    F(bool, CommonFile)                \
    F(RecordDirInfo, RecordDirInfo)

KV_RECORD(RecordBackupParam, BaseDomain, 270, KV_RecordBackupParam_FIELDS)
