// Device time entities: the device time as one 64-bit value or as two
// halves, the time zone, the head date and the time stamp.

#include "EtConfigureDeviceTimeReq.h"
#include "EtHeadDate.h"
#include "EtLongDeviceTime.h"
#include "EtTimeStmap.h"
#include "EtTimeZone.h"
#include "RecordImpl.h"

KV_RECORD_IMPL(EtLongDeviceTime, KV_EtLongDeviceTime_FIELDS)
KV_RECORD_IMPL(EtConfigureDeviceTimeReq, KV_EtConfigureDeviceTimeReq_FIELDS)
KV_RECORD_IMPL(EtTimeZone, KV_EtTimeZone_FIELDS)
KV_RECORD_IMPL(EtHeadDate, KV_EtHeadDate_FIELDS)
KV_RECORD_IMPL(EtTimeStmap, KV_EtTimeStmap_FIELDS)
