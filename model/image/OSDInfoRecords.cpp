// On-screen display items, areas and colours: AreaParam, RGBColor,
// ColorParam, OSDInfo, OSDPrintTime, VideoOSDInfo and DeviceOSDInfo. All read
// silently; the item lists are replaced by what their wrapper holds (a
// missing wrapper empties them).

#include "AreaParam.h"
#include "ColorParam.h"
#include "DeviceOSDInfo.h"
#include "OSDInfo.h"
#include "OSDPrintTime.h"
#include "RGBColor.h"
#include "RecordImpl.h"
#include "VideoOSDInfo.h"

KV_RECORD_IMPL(AreaParam, KV_AreaParam_FIELDS)
KV_RECORD_IMPL(RGBColor, KV_RGBColor_FIELDS)
KV_RECORD_IMPL(ColorParam, KV_ColorParam_FIELDS)
KV_RECORD_IMPL(OSDInfo, KV_OSDInfo_FIELDS)
KV_RECORD_IMPL(OSDPrintTime, KV_OSDPrintTime_FIELDS)
KV_RECORD_IMPL(VideoOSDInfo, KV_VideoOSDInfo_FIELDS)
KV_RECORD_IMPL(DeviceOSDInfo, KV_DeviceOSDInfo_FIELDS)
