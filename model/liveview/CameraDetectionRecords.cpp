// The recorder's camera detection: service orders, searches with their IP
// ranges (silent), camera makers and smart configuration items (strict).

#include "DetectServiceCtrlParam.h"
#include "DeviceDetectSearchParam.h"
#include "DeviceSearchParam.h"
#include "NVRManufacturer.h"
#include "RecordImpl.h"
#include "SmartConfigureParam.h"

KV_RECORD_IMPL(DetectServiceCtrlParam, KV_DetectServiceCtrlParam_FIELDS)
KV_RECORD_IMPL(DeviceSearchParam, KV_DeviceSearchParam_FIELDS)
KV_RECORD_IMPL(DeviceDetectSearchParam, KV_DeviceDetectSearchParam_FIELDS)
KV_RECORD_IMPL(NVRManufacturer, KV_NVRManufacturer_FIELDS, kv::strictReadWrite)
KV_RECORD_IMPL(SmartConfigureParam, KV_SmartConfigureParam_FIELDS, kv::strictReadWrite)
