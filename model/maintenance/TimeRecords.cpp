// Time values: TimeStruct, DeviceTime, DeviceDateTime, TimeOut and
// DeviceTimeSyncParam. All read silently.

#include "DeviceDateTime.h"
#include "DeviceTime.h"
#include "DeviceTimeSyncParam.h"
#include "RecordImpl.h"
#include "TimeOut.h"
#include "TimeStruct.h"

KV_RECORD_IMPL(TimeStruct, KV_TimeStruct_FIELDS)
KV_RECORD_IMPL(DeviceTime, KV_DeviceTime_FIELDS)
KV_RECORD_IMPL(DeviceDateTime, KV_DeviceDateTime_FIELDS)
KV_RECORD_IMPL(TimeOut, KV_TimeOut_FIELDS)
KV_RECORD_IMPL(DeviceTimeSyncParam, KV_DeviceTimeSyncParam_FIELDS)
