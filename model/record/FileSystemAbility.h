#pragma once
// For one disk type, the file systems and disk attributes it supports. The
// attributes travel under "DiskAttributeList" here (and under
// "DiskAttributeExList" in the disk ability). Also an item of the recorder
// ability's "FileSystemAbilityList".

#include <vector>

#include "DiskAttributeEx.h"
#include "FileSystem.h"
#include "RecordDecl.h"

#define KV_FileSystemAbility_FIELDS(F)            \
    F(int32_t, DiskType)                          \
    F(std::vector<FileSystem>, FileSystemList)    \
    F(std::vector<DiskAttributeEx>, DiskAttributeList)

KV_RECORD(FileSystemAbility, BaseDomain, 133, KV_FileSystemAbility_FIELDS)
