#include "VideoDomains.h"

#include "AVAbility.h"
#include "AVAbilityConfig.h"
#include "AVStreamParam.h"
#include "BaseStream.h"
#include "BitrateType.h"
#include "CMSStreamParam.h"
#include "CameraROIInfoParam.h"
#include "CameraSVCStreamParam.h"
#include "CameraVideoSystem.h"
#include "ChannelStreamParam.h"
#include "DataChannelRequesInfo.h"
#include "DeviceAVStreamParam.h"
#include "DeviceImageFormat.h"
#include "DeviceROIInfoParam.h"
#include "DeviceVideoEncodeQuality.h"
#include "EncodeQuality.h"
#include "ImageFormat.h"
#include "ROIAbility.h"
#include "ROIConfigure.h"
#include "ROIInfoParam.h"
#include "ROILevelQP.h"
#include "Resolution.h"
#include "SVCStreamAbility.h"
#include "SVCStreamParam.h"
#include "SourceResolution.h"
#include "SourceResolutionAbility.h"
#include "StreamConfigure.h"
#include "StreamEncodeAbility.h"
#include "StreamEncodeAbilityItem.h"
#include "StreamId.h"
#include "StreamlInfo.h"
#include "UserVideoConfig.h"
#include "UserVideoParam.h"
#include "VideoAbility.h"
#include "VideoAbilityParam.h"
#include "VideoCaptureParam.h"
#include "VideoChannelStatistic.h"
#include "VideoEncodeQuality.h"
#include "VideoEncoderAbilityConfig.h"
#include "VideoEncoderAbilityParam.h"
#include "VideoEncoderParam.h"
#include "VideoEncoderParamItem.h"
#include "VideoInfo.h"
#include "VideoResolution.h"
#include "VideoResolutionAbilityConfig.h"
#include "VideoResolutionAbilityParam.h"
#include "VideoResolutionAbilityParamItem.h"
#include "VideoStreamParamReq.h"
#include "VideoStreamRequestInfo.h"
#include "VideoStreamResponseInfo.h"
#include "VideoSystem.h"
#include "VideoSystemParam.h"

void registerVideoDomains(std::vector<DomainRegistration>& out)
{
    // The rows of the type table, in type-id order.
    appendDomainRegistrations<AVStreamParam, BitrateType, CMSStreamParam, DataChannelRequesInfo,
                              DeviceAVStreamParam, DeviceImageFormat, DeviceROIInfoParam, CameraVideoSystem,
                              DeviceVideoEncodeQuality, EncodeQuality, ImageFormat, Resolution, ROIAbility,
                              ROIConfigure, ROIInfoParam, SourceResolution, SourceResolutionAbility,
                              StreamConfigure, StreamEncodeAbility, StreamlInfo, SVCStreamParam, VideoAbility,
                              VideoChannelStatistic, VideoEncodeQuality, VideoInfo, VideoResolution,
                              VideoStreamRequestInfo, VideoStreamResponseInfo, VideoSystem,
                              CameraSVCStreamParam, CameraROIInfoParam, VideoStreamParamReq, AVAbilityConfig,
                              VideoSystemParam, ROILevelQP, VideoResolutionAbilityConfig,
                              VideoEncoderAbilityConfig, BaseStream, UserVideoConfig, ChannelStreamParam,
                              StreamId>(out);
    // The records that travel only inside others, in type-id order.
    appendDomainRegistrations<UserVideoParam, AVAbility, StreamEncodeAbilityItem, SVCStreamAbility,
                              VideoResolutionAbilityParam, VideoResolutionAbilityParamItem,
                              VideoEncoderAbilityParam, VideoEncoderParamItem, VideoEncoderParam,
                              VideoAbilityParam, VideoCaptureParam>(out);
}
