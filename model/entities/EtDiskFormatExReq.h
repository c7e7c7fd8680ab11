#pragma once
// A request to format a disk: its name and file system type (the same form
// as EtDiskLoadReq).

#include "RecordDecl.h"

#define KV_EtDiskFormatExReq_FIELDS(F) \
    F(std::string, DiskName)           \
    F(int32_t, FileSystemType)

KV_RECORD(EtDiskFormatExReq, BaseDomain, 1080, KV_EtDiskFormatExReq_FIELDS)
