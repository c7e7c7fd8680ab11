#pragma once
// A storage device of the software update with its partitions (child
// "PartionalDeviceList"). Missing attributes, a missing partition list and a
// partition list that did not read or write are traced at level 3 under the
// source name "UpdateSoftwareDeviceInfoXml"; a missing list empties it.

#include "PartionalDevice.h"
#include "RecordDecl.h"

#define KV_UpdateSoftwareDeviceInfo_FIELDS(F)       \
    F(std::string, UpdateSoftwareDeviceName)        \
    F(int32_t, UpdateSoftwareDeviceType)            \
    F(int32_t, UpdateSoftwareDeviceDiskID)          \
    F(int32_t, UpdateSoftwareTotalSpace)            \
    F(int32_t, UpdateSoftwareUsedSpace)             \
    F(std::vector<PartionalDevice>, PartionalDeviceList, kv::reportedList)

KV_RECORD(UpdateSoftwareDeviceInfo, BaseDomain, 5150, KV_UpdateSoftwareDeviceInfo_FIELDS)
