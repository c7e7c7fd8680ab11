#include "EntitiesDomains.h"

#include "EtAddressReq.h"
#include "EtAudioStreamReq.h"
#include "EtBroadcastResp.h"
#include "EtCameraId.h"
#include "EtChangePasswordReq.h"
#include "EtCommunicationMode.h"
#include "EtConfigureVideoEncodeQualityReq.h"
#include "EtConsumerId.h"
#include "EtDataChannelId.h"
#include "EtDataChannelReq.h"
#include "EtDecoderReq.h"
#include "EtDeviceConfigurXmlString.h"
#include "EtDeviceNodeFile.h"
#include "EtDeviceNodeInfo.h"
#include "EtDeviceSummaryInfo.h"
#include "EtHoldTypeList.h"
#include "EtHostNetwork.h"
#include "EtImageFormat.h"
#include "EtInfraredParam.h"
#include "EtIntelligenceAnalyseStreamReq.h"
#include "EtInterPhoneReq.h"
#include "EtInterPhoneResp.h"
#include "EtMakeKeyFrame.h"
#include "EtMicrophoneReq.h"
#include "EtModeID.h"
#include "EtModuleInfo.h"
#include "EtMotionDetectionStreamReq.h"
#include "EtParamMode.h"
#include "EtParameters.h"
#include "EtPrivateLiveVideoLayoutSet.h"
#include "EtRegister.h"
#include "EtRegisterResp.h"
#include "EtScheme.h"
#include "EtSecurity.h"
#include "EtSensorType.h"
#include "EtSplitHead.h"
#include "EtState.h"
#include "EtStreamURIReq.h"
#include "EtStreamURIResp.h"
#include "EtStringList.h"
#include "EtSystemReq.h"
#include "EtSystemResp.h"
#include "EtUserName.h"
#include "EtVideoControl.h"
#include "EtVideoEncodeFormat.h"
#include "EtVideoOutSwitchFlag.h"
#include "EtVideoStreamReq.h"
#include "EtVideoStreamRespParam.h"
#include "EtWebServerPort.h"
#include "EtWindowMode.h"

void registerEntitiesDomains(std::vector<DomainRegistration>& out)
{
    // In type-id order.
    appendDomainRegistrations<EtDeviceSummaryInfo, EtHostNetwork, EtAddressReq, EtDataChannelReq,
                              EtVideoStreamReq, EtMakeKeyFrame, EtMicrophoneReq, EtUserName,
                              EtPrivateLiveVideoLayoutSet, EtRegister, EtRegisterResp, EtSecurity,
                              EtState, EtSplitHead, EtCameraId, EtStreamURIReq, EtStreamURIResp,
                              EtStringList, EtSystemReq, EtSystemResp, EtVideoEncodeFormat,
                              EtVideoStreamRespParam, EtConsumerId, EtWebServerPort,
                              EtDataChannelId, EtAudioStreamReq, EtBroadcastResp,
                              EtChangePasswordReq, EtCommunicationMode,
                              EtConfigureVideoEncodeQualityReq, EtVideoOutSwitchFlag, EtWindowMode,
                              EtModeID, EtDecoderReq, EtDeviceConfigurXmlString, EtHoldTypeList,
                              EtIntelligenceAnalyseStreamReq, EtInterPhoneReq, EtInterPhoneResp,
                              EtParameters, EtParamMode, EtScheme, EtSensorType, EtImageFormat,
                              EtDeviceNodeFile, EtDeviceNodeInfo, EtInfraredParam, EtModuleInfo,
                              EtVideoControl, EtMotionDetectionStreamReq>(out);
}
