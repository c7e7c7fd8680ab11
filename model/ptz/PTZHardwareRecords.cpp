// The PTZ part of a device's hardware description: the four holders
// InternalPTZParam, VirtualPTZParam, FisheyePTZParam and PTZControlDeviceParam,
// their items, and PTZControlDeviceItem.

#include "FisheyePTZParam.h"
#include "InternalPTZParam.h"
#include "PTZControlDeviceItem.h"
#include "PTZControlDeviceParam.h"
#include "RecordImpl.h"
#include "VirtualPTZParam.h"

KV_RECORD_IMPL(VirtualPTZParamItem, KV_VirtualPTZParamItem_FIELDS)
KV_RECORD_IMPL(FisheyePTZParamItem, KV_FisheyePTZParamItem_FIELDS)
KV_RECORD_IMPL(PTZControlDeviceParamItem, KV_PTZControlDeviceParamItem_FIELDS)
KV_RECORD_IMPL(InternalPTZParam, KV_InternalPTZParam_FIELDS)
KV_RECORD_IMPL(VirtualPTZParam, KV_VirtualPTZParam_FIELDS)
KV_RECORD_IMPL(FisheyePTZParam, KV_FisheyePTZParam_FIELDS)
KV_RECORD_IMPL(PTZControlDeviceParam, KV_PTZControlDeviceParam_FIELDS)
KV_RECORD_IMPL(PTZControlDeviceItem, KV_PTZControlDeviceItem_FIELDS)
