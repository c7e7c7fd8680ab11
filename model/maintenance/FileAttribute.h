#pragma once
// Name, type and size of one file. A missing attribute prints
// "getProperty get <name> failed \n" and reads as empty or 0.

#include "RecordDecl.h"

#define KV_FileAttribute_FIELDS(F) \
    F(std::string, FileName)       \
    F(int32_t, FileType)           \
    F(int32_t, FileSize)

KV_RECORD(FileAttribute, BaseDomain, 5151, KV_FileAttribute_FIELDS)
