#pragma once
// The name of a backup device alone.

#include "RecordDecl.h"

#define KV_BackupDeviceName_FIELDS(F) \
    F(std::string, Name)

KV_RECORD(BackupDeviceName, BaseDomain, 5100, KV_BackupDeviceName_FIELDS)
