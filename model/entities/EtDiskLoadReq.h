#pragma once
// A request to load a disk: its name and file system type.

#include "RecordDecl.h"

#define KV_EtDiskLoadReq_FIELDS(F) \
    F(std::string, DiskName)       \
    F(int32_t, FileSystemType)

KV_RECORD(EtDiskLoadReq, BaseDomain, 1081, KV_EtDiskLoadReq_FIELDS)
