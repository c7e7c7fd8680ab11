// Backup devices: BackupDeviceInfo, BackupDeviceName, and PartionalDevice, a
// partition of a storage device.

#include "BackupDeviceInfo.h"
#include "BackupDeviceName.h"
#include "PartionalDevice.h"
#include "RecordImpl.h"

KV_RECORD_IMPL(PartionalDevice, KV_PartionalDevice_FIELDS)
KV_RECORD_IMPL(BackupDeviceInfo, KV_BackupDeviceInfo_FIELDS)
KV_RECORD_IMPL(BackupDeviceName, KV_BackupDeviceName_FIELDS)
