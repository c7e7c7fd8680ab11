// CameraInfo: a camera of a device.

#include "CameraInfo.h"
#include "RecordImpl.h"

KV_RECORD_IMPL(CameraInfo, KV_CameraInfo_FIELDS)
