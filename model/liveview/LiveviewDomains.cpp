#include "LiveviewDomains.h"

#include "CameraGroup.h"
#include "CameraGroupRelation.h"
#include "CycleCameraGroupRelation.h"
#include "CycleGroup.h"
#include "CyclePictureParam.h"
#include "DecoderRequestInfo.h"
#include "DecodingAbility.h"
#include "DetectServiceCtrlParam.h"
#include "DeviceDetectSearchParam.h"
#include "DeviceSearchParam.h"
#include "DisplayParam.h"
#include "HeterlogousOutputParam.h"
#include "LastPlayLayout.h"
#include "LayoutAbility.h"
#include "LayoutDecodingAbility.h"
#include "LayoutModel.h"
#include "LayoutVDRectInfo.h"
#include "LayoutWindow.h"
#include "LiveVideoChannel.h"
#include "LiveVideoLayout.h"
#include "LiveVideoPlayerParam.h"
#include "LiveVideoRate.h"
#include "MessageControlUIOperate.h"
#include "MessageMediaPlayerEvent.h"
#include "MonitorAbility.h"
#include "MonitorID.h"
#include "MonitorParam.h"
#include "MonitorResolution.h"
#include "MonitorType.h"
#include "MonitorTypeAbility.h"
#include "NVRManufacturer.h"
#include "OperateLayoutVDRect.h"
#include "OperateRecordPlayback.h"
#include "RecordChannelPlayback.h"
#include "RecordPlaybackParam.h"
#include "SmartConfigureParam.h"
#include "SubWinDecodingAbility.h"
#include "VideoDisplayConfigure.h"
#include "VideoDisplayDeviceInfo.h"
#include "VideoOutAbility.h"
#include "VirtualChannelInfo.h"
#include "WebAbility.h"
#include "WindowModeInfo.h"

void registerLiveviewDomains(std::vector<DomainRegistration>& out)
{
    // In type-id order.
    appendDomainRegistrations<CameraGroup, CameraGroupRelation, CycleCameraGroupRelation, CycleGroup,
                              CyclePictureParam, DecoderRequestInfo, DecodingAbility, DeviceSearchParam,
                              DisplayParam, LayoutAbility, LayoutDecodingAbility, LayoutModel,
                              LiveVideoChannel, LayoutWindow, LiveVideoLayout, MonitorAbility,
                              MonitorParam, MonitorResolution, MonitorType, SubWinDecodingAbility,
                              VideoDisplayDeviceInfo, VideoDisplayConfigure, VideoOutAbility,
                              VirtualChannelInfo, WindowModeInfo, DetectServiceCtrlParam,
                              DeviceDetectSearchParam, MonitorID, LastPlayLayout,
                              MessageControlUIOperate, HeterlogousOutputParam, LayoutVDRectInfo,
                              OperateLayoutVDRect, LiveVideoPlayerParam, LiveVideoRate,
                              RecordPlaybackParam, RecordChannelPlayback, OperateRecordPlayback,
                              MessageMediaPlayerEvent, NVRManufacturer, SmartConfigureParam>(out);
    // Nested only: no row of the type table.
    appendDomainRegistrations<WebAbility, MonitorTypeAbility>(out);
}
