#include "EntitiesDomains.h"

#include "EtAddressReq.h"
#include "EtAlarmInfoExRecordSet.h"
#include "EtAlarmLogCollect.h"
#include "EtAlarmOut.h"
#include "EtAlarmOutId.h"
#include "EtAlarmResp.h"
#include "EtAlarmStop.h"
#include "EtAudioStreamReq.h"
#include "EtBeginTime.h"
#include "EtBroadcastResp.h"
#include "EtCOMCloseReq.h"
#include "EtCOMOpenReq.h"
#include "EtCameraId.h"
#include "EtChangePasswordReq.h"
#include "EtComId.h"
#include "EtCommunicationMode.h"
#include "EtConfigureDeviceTimeReq.h"
#include "EtConfigureVideoEncodeQualityReq.h"
#include "EtConsumerId.h"
#include "EtDataChannelId.h"
#include "EtDataChannelReq.h"
#include "EtDataLength.h"
#include "EtDataLengthEx.h"
#include "EtDecoderReq.h"
#include "EtDeviceConfigurXmlString.h"
#include "EtDeviceNodeFile.h"
#include "EtDeviceNodeInfo.h"
#include "EtDeviceSummaryInfo.h"
#include "EtDiskFormatExReq.h"
#include "EtDiskLoadReq.h"
#include "EtFileFormatType.h"
#include "EtFileLength.h"
#include "EtFileName.h"
#include "EtFileOpenReq.h"
#include "EtFilePlayedPosResp.h"
#include "EtFilePosition.h"
#include "EtFileSeekReq.h"
#include "EtFileSeekTimeReq.h"
#include "EtFileTimeLengthResp.h"
#include "EtHeadDate.h"
#include "EtHeartbeatReq.h"
#include "EtHoldTypeList.h"
#include "EtHostNetwork.h"
#include "EtImageFormat.h"
#include "EtInfraredParam.h"
#include "EtIntelligenceAnalyseStreamReq.h"
#include "EtInterPhoneReq.h"
#include "EtInterPhoneResp.h"
#include "EtLogReq.h"
#include "EtLongDeviceTime.h"
#include "EtMakeKeyFrame.h"
#include "EtMicrophoneReq.h"
#include "EtModeID.h"
#include "EtModuleInfo.h"
#include "EtMotionDetectionStreamReq.h"
#include "EtOperatorType.h"
#include "EtPTZChannelReq.h"
#include "EtPTZLastStateConfig.h"
#include "EtPTZUserConfig.h"
#include "EtParamMode.h"
#include "EtParameters.h"
#include "EtPrivateLiveVideoLayoutSet.h"
#include "EtRS485ChannelClose.h"
#include "EtRS485ChannelReq.h"
#include "EtRS485Data.h"
#include "EtRecordOpen.h"
#include "EtRecordPolicy.h"
#include "EtRecordQuery.h"
#include "EtRecordSegmentFirstTimeStampResp.h"
#include "EtRecordServiceState.h"
#include "EtRecordState.h"
#include "EtRecordTimeSegment.h"
#include "EtRegister.h"
#include "EtRegisterResp.h"
#include "EtResultNumber.h"
#include "EtScheduleTime.h"
#include "EtScheme.h"
#include "EtSecurity.h"
#include "EtSensorType.h"
#include "EtSplitHead.h"
#include "EtState.h"
#include "EtStreamURIReq.h"
#include "EtStreamURIResp.h"
#include "EtStringList.h"
#include "EtSystemLogCollect.h"
#include "EtSystemReq.h"
#include "EtSystemResp.h"
#include "EtTextFileData.h"
#include "EtTextFileReadReq.h"
#include "EtTextFileWriteReq.h"
#include "EtTimeStmap.h"
#include "EtTimeZone.h"
#include "EtTotalFrames.h"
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
    appendDomainRegistrations<EtDeviceSummaryInfo, EtRecordPolicy, EtScheduleTime, EtRecordQuery,
                              EtRecordTimeSegment, EtAlarmInfoExRecordSet, EtResultNumber,
                              EtHostNetwork, EtAddressReq, EtDataChannelReq, EtVideoStreamReq,
                              EtLogReq, EtMakeKeyFrame, EtMicrophoneReq, EtUserName,
                              EtPrivateLiveVideoLayoutSet, EtPTZChannelReq, EtRecordOpen,
                              EtTimeStmap, EtBeginTime, EtRecordSegmentFirstTimeStampResp,
                              EtRecordServiceState, EtRecordState, EtRegister, EtRegisterResp,
                              EtRS485ChannelClose, EtRS485ChannelReq, EtRS485Data, EtSecurity,
                              EtState, EtSplitHead, EtCameraId, EtStreamURIReq, EtStreamURIResp,
                              EtStringList, EtSystemLogCollect, EtSystemReq, EtSystemResp,
                              EtTextFileData, EtTextFileReadReq, EtTextFileWriteReq,
                              EtVideoEncodeFormat, EtVideoStreamRespParam, EtConsumerId, EtHeadDate,
                              EtWebServerPort, EtDataChannelId, EtAlarmLogCollect, EtAlarmOut,
                              EtAlarmResp, EtAlarmStop, EtAudioStreamReq, EtBroadcastResp,
                              EtChangePasswordReq, EtCOMCloseReq, EtCommunicationMode, EtCOMOpenReq,
                              EtConfigureDeviceTimeReq, EtConfigureVideoEncodeQualityReq,
                              EtVideoOutSwitchFlag, EtWindowMode, EtModeID, EtDecoderReq,
                              EtDeviceConfigurXmlString, EtHoldTypeList, EtDiskFormatExReq,
                              EtDiskLoadReq, EtFileName, EtFileFormatType, EtFilePosition,
                              EtFileLength, EtFileOpenReq, EtFilePlayedPosResp, EtFileSeekReq,
                              EtFileSeekTimeReq, EtFileTimeLengthResp, EtTotalFrames,
                              EtHeartbeatReq, EtIntelligenceAnalyseStreamReq, EtInterPhoneReq,
                              EtInterPhoneResp, EtLongDeviceTime, EtComId, EtParameters,
                              EtParamMode, EtScheme, EtSensorType, EtAlarmOutId, EtImageFormat,
                              EtOperatorType, EtTimeZone, EtDeviceNodeFile, EtDeviceNodeInfo,
                              EtInfraredParam, EtModuleInfo, EtDataLength, EtDataLengthEx,
                              EtVideoControl, EtMotionDetectionStreamReq, EtPTZLastStateConfig,
                              EtPTZUserConfig>(out);
}
