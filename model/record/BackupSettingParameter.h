#pragma once
// The backup settings. A missing path or id of the disk in use is reported
// ("getProperty get ... failed") and reads empty or 0.

#include "RecordDecl.h"

#define KV_BackupSettingParameter_FIELDS(F)            \
    F(int32_t, RecordFileSize)                         \
    F(int32_t, SubDirType)                             \
    F(int32_t, BackupFileType)                         \
    F(bool, IsMergerClips)                             \
    F(std::string, UsingDiskPath, kv::reporting)       \
    F(int32_t, UsingDiskId, kv::reporting)

KV_RECORD(BackupSettingParameter, BaseDomain, 5031, KV_BackupSettingParameter_FIELDS)
