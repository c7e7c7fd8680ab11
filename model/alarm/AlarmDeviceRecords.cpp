// Alarm input and output devices: AlarmInDeviceInfo, AlarmInDevice,
// AlarmOutDeviceInfo, AlarmOutDevice, AlarmInStatistic, AlarmOutStatistic and
// AlarmInId. All read silently; child elements are ignored.

#include "AlarmInDevice.h"
#include "AlarmInDeviceInfo.h"
#include "AlarmInId.h"
#include "AlarmInStatistic.h"
#include "AlarmOutDevice.h"
#include "AlarmOutDeviceInfo.h"
#include "AlarmOutStatistic.h"
#include "RecordImpl.h"

KV_RECORD_IMPL(AlarmInDeviceInfo, KV_AlarmInDeviceInfo_FIELDS)
KV_RECORD_IMPL(AlarmInDevice, KV_AlarmInDevice_FIELDS)
KV_RECORD_IMPL(AlarmOutDeviceInfo, KV_AlarmOutDeviceInfo_FIELDS)
KV_RECORD_IMPL(AlarmOutDevice, KV_AlarmOutDevice_FIELDS)
KV_RECORD_IMPL(AlarmInStatistic, KV_AlarmInStatistic_FIELDS)
KV_RECORD_IMPL(AlarmOutStatistic, KV_AlarmOutStatistic_FIELDS)
KV_RECORD_IMPL(AlarmInId, KV_AlarmInId_FIELDS)
