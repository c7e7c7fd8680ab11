// Encode quality, bit-rate types and picture formats: VideoEncodeQuality,
// EncodeQuality, DeviceVideoEncodeQuality, CMSStreamParam, BitrateType,
// ImageFormat and DeviceImageFormat.

#include "BitrateType.h"
#include "CMSStreamParam.h"
#include "DeviceImageFormat.h"
#include "DeviceVideoEncodeQuality.h"
#include "EncodeQuality.h"
#include "ImageFormat.h"
#include "RecordImpl.h"
#include "VideoEncodeQuality.h"

KV_RECORD_IMPL(VideoEncodeQuality, KV_VideoEncodeQuality_FIELDS)
KV_RECORD_IMPL(EncodeQuality, KV_EncodeQuality_FIELDS)
KV_RECORD_IMPL(DeviceVideoEncodeQuality, KV_DeviceVideoEncodeQuality_FIELDS)
KV_RECORD_IMPL(CMSStreamParam, KV_CMSStreamParam_FIELDS)
KV_RECORD_IMPL(BitrateType, KV_BitrateType_FIELDS)
KV_RECORD_IMPL(ImageFormat, KV_ImageFormat_FIELDS)
KV_RECORD_IMPL(DeviceImageFormat, KV_DeviceImageFormat_FIELDS)
