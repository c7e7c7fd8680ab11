/*
 * Declares the record for one backup device, whose partitions nest as a list of PartionalDevice
 * records.
 */
#pragma once
// One backup device with its partitions ("PartionalDeviceList").

#include <vector>

#include "PartionalDevice.h"
#include "RecordDecl.h"

// Listed order is the mapping order, so the partition list sits between the device type and the
// disk id.
#define KV_BackupDeviceInfo_FIELDS(F)                     \
    F(std::string, BackupDeviceName)                      \
    F(int32_t, BackupDeviceType)                          \
    F(std::vector<PartionalDevice>, PartionalDeviceList)  \
    F(int32_t, BackupDeviceDiskID)                        \
    F(int32_t, BackupDeviceTotalSpace)                    \
    F(int32_t, BackupDeviceUsedSpace)

// BackupDeviceRecords.cpp defines the mapping from this same field list.
KV_RECORD(BackupDeviceInfo, BaseDomain, 5004, KV_BackupDeviceInfo_FIELDS)
