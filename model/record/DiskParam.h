#pragma once
// The settings of one disk. The file system format is 8 when built; a missing
// attribute still reads 0. "GoupId" and "UseableSpace" are the device's own
// spellings.

#include "RecordDecl.h"

#define KV_DiskParam_FIELDS(F)                \
    F(bool, EnableFlag)                       \
    F(int32_t, DiskId)                        \
    F(int32_t, DiskType)                      \
    F(int32_t, RecordSpaceRate)               \
    F(int32_t, SnapshotSpaceRate)             \
    F(int32_t, Attribute)                     \
    F(int32_t, GoupId)                        \
    F(int32_t, FileSystemFormat, kv::def(8))  \
    F(int32_t, UseableSpace)                  \
    F(int32_t, AlarmThreshold)                \
    F(std::string, DiskName)

KV_RECORD(DiskParam, BaseDomain, 5076, KV_DiskParam_FIELDS)
