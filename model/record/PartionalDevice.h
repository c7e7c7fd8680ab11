#pragma once
// One partition of a backup or update storage device. It travels only as an
// item "PartionalDevice" of the "PartionalDeviceList" child of the records
// that hold it; the registry does not know it.

#include "RecordDecl.h"

#define KV_PartionalDevice_FIELDS(F)     \
    F(std::string, PartionalDeviceName)  \
    F(std::string, RootPath)             \
    F(int32_t, BackupDeviceFormat)       \
    F(int32_t, TotalSpace)               \
    F(int32_t, UsedSpace)                \
    F(int32_t, DiskStatus)

KV_RECORD(PartionalDevice, BaseDomain, 5003, KV_PartionalDevice_FIELDS)
