// Device identity and product information: DeviceInfo, DeviceType,
// DeviceName, DeviceProductInfo, McuInfo, DeviceMcuInfo, DeviceConfigureInfo,
// ConfigChangeFlag and ResponseInfo (CameraInfo has a file of its own). All
// read silently.

#include "ConfigChangeFlag.h"
#include "DeviceConfigureInfo.h"
#include "DeviceInfo.h"
#include "DeviceMcuInfo.h"
#include "DeviceName.h"
#include "DeviceProductInfo.h"
#include "DeviceType.h"
#include "McuInfo.h"
#include "RecordImpl.h"
#include "ResponseInfo.h"

KV_RECORD_IMPL(DeviceInfo, KV_DeviceInfo_FIELDS)
KV_RECORD_IMPL(DeviceType, KV_DeviceType_FIELDS)
KV_RECORD_IMPL(DeviceName, KV_DeviceName_FIELDS)
KV_RECORD_IMPL(DeviceProductInfo, KV_DeviceProductInfo_FIELDS)
KV_RECORD_IMPL(McuInfo, KV_McuInfo_FIELDS)
KV_RECORD_IMPL(DeviceMcuInfo, KV_DeviceMcuInfo_FIELDS)
KV_RECORD_IMPL(DeviceConfigureInfo, KV_DeviceConfigureInfo_FIELDS)
KV_RECORD_IMPL(ConfigChangeFlag, KV_ConfigChangeFlag_FIELDS)
KV_RECORD_IMPL(ResponseInfo, KV_ResponseInfo_FIELDS)
