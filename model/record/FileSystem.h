#pragma once
// One file-system type by code and name.

#include "RecordDecl.h"

#define KV_FileSystem_FIELDS(F)  \
    F(int32_t, FileSystemType)   \
    F(std::string, FileSystemName)

KV_RECORD(FileSystem, BaseDomain, 132, KV_FileSystem_FIELDS)
