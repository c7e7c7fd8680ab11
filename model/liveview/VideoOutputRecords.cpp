// Video output and display: VideoOutAbility, VideoDisplayConfigure,
// VideoDisplayDeviceInfo and VirtualChannelInfo, silent;
// HeterlogousOutputParam, strict on its children and its flag.

#include "HeterlogousOutputParam.h"
#include "RecordImpl.h"
#include "VideoDisplayConfigure.h"
#include "VideoDisplayDeviceInfo.h"
#include "VideoOutAbility.h"
#include "VirtualChannelInfo.h"

KV_RECORD_IMPL(VideoOutAbility, KV_VideoOutAbility_FIELDS)
KV_RECORD_IMPL(VideoDisplayDeviceInfo, KV_VideoDisplayDeviceInfo_FIELDS)
KV_RECORD_IMPL(VideoDisplayConfigure, KV_VideoDisplayConfigure_FIELDS,
               kv::order("SupportFlag", "ShowIpFlag", "CaptureId", "InputMode", "InterPolation",
                         "DisplayVideoSystem", "HDMISupportFlag", "DigitaltoCVBSFlag",
                         "VideoDisplayDeviceInfoList", "VideoOutSwitchFlag"))
KV_RECORD_IMPL(HeterlogousOutputParam, KV_HeterlogousOutputParam_FIELDS)
KV_RECORD_IMPL(VirtualChannelInfo, KV_VirtualChannelInfo_FIELDS)
