#include "AlarmDomains.h"

#include "AlarmAction.h"
#include "AlarmActionID.h"
#include "AlarmActionParam.h"
#include "AlarmActionPolicy.h"
#include "AlarmData.h"
#include "AlarmEvent.h"
#include "AlarmExType.h"
#include "AlarmIOEvent.h"
#include "AlarmInDevice.h"
#include "AlarmInDeviceInfo.h"
#include "AlarmInId.h"
#include "AlarmInStatistic.h"
#include "AlarmInfo.h"
#include "AlarmInfoExQueryParam.h"
#include "AlarmInfoRecordSet.h"
#include "AlarmLinkageParam.h"
#include "AlarmLinkagePolicy.h"
#include "AlarmLogQueryParam.h"
#include "AlarmLogRecordSet.h"
#include "AlarmOutAction.h"
#include "AlarmOutDevice.h"
#include "AlarmOutDeviceInfo.h"
#include "AlarmOutId.h"
#include "AlarmOutStatistic.h"
#include "AlarmOverlayAction.h"
#include "AlarmPTZAction.h"
#include "AlarmPTZActionEx.h"
#include "AlarmParam.h"
#include "AlarmPushParam.h"
#include "AlarmPushServerAddress.h"
#include "AlarmPushSwitchParam.h"
#include "AlarmQueryInfo.h"
#include "AlarmQueryResult.h"
#include "AlarmRecordAction.h"
#include "AlarmRecordPolicy.h"
#include "AlarmServiceParam.h"
#include "AlarmSourceID.h"
#include "AlarmSourceParam.h"
#include "AlarmType.h"
#include "AppTokenList.h"
#include "CameraMaskEvent.h"
#include "ChannelIOAlarmEvent.h"
#include "DetectionArea.h"
#include "DiskAlarmEvent.h"
#include "DiskAlarmParam.h"
#include "DiskAlarmParamV2.h"
#include "DiskAlarmSourceParam.h"
#include "IOAlarmEvent.h"
#include "IOAlarmInSourceParam.h"
#include "IOAlarmOutActionParam.h"
#include "ManualAlarmParam.h"
#include "MotionDetectEvent.h"
#include "MotionDetectSourceParam.h"
#include "MotionDetectionAbility.h"
#include "MotionDetectionAbilityConfigure.h"
#include "MotionDetectionEvent.h"
#include "MotionDetectionEventV2.h"
#include "MotionDetectionParam.h"
#include "MotionDetectionParamV2.h"
#include "NVRAlarmAction.h"
#include "NVRIntelligenceAlarm.h"
#include "NVRIntelligenceAlarmEvent.h"
#include "NetworkAlarmEvent.h"
#include "NetworkAlarmParam.h"
#include "NetworkAlarmSourceParam.h"
#include "OcclusionDetectionEvent.h"
#include "OcclusionDetectionParam.h"
#include "PIRAlarmAbility.h"
#include "PIRAlarmEvent.h"
#include "PIRAlarmSourceParam.h"
#include "PTZActionParam.h"
#include "RecordActionParam.h"
#include "RecordAlarmSourceParam.h"
#include "SMTPActionParam.h"
#include "SendMailAction.h"
#include "SystemAlarmParam.h"
#include "UserParamEvent.h"
#include "VideoLoseDetectionEvent.h"
#include "VideoLostAlarmEvent.h"
#include "VideoLostAlarmParam.h"

// In type-id order, then the records that travel only inside others
// (PIRAlarmSourceParam in PIRAlarmEvent, NVRAlarmAction in AlarmActionPolicy):
// no row of the type table, their mappers kept for their parents.
void registerAlarmDomains(std::vector<DomainRegistration>& out)
{
    appendDomainRegistrations<AlarmAction, AlarmData, AlarmEvent, AlarmExType, AlarmInDevice,
                              AlarmInDeviceInfo, AlarmInfoExQueryParam, AlarmInStatistic, AlarmIOEvent,
                              AlarmLogQueryParam, AlarmLogRecordSet, AlarmOutAction, AlarmOutDevice,
                              AlarmOutDeviceInfo, AlarmOutStatistic, AlarmOverlayAction, AlarmParam,
                              AlarmPTZAction, AlarmPTZActionEx, AlarmRecordAction, AlarmRecordPolicy,
                              AlarmServiceParam, AlarmType>(out);
    appendDomainRegistrations<CameraMaskEvent, DetectionArea, DiskAlarmParam, DiskAlarmParamV2,
                              MotionDetectionAbility, MotionDetectionAbilityConfigure, MotionDetectionEvent,
                              MotionDetectionEventV2, MotionDetectionParam, MotionDetectionParamV2,
                              NetworkAlarmParam, OcclusionDetectionEvent, OcclusionDetectionParam,
                              PIRAlarmAbility, PIRAlarmEvent, SendMailAction, VideoLoseDetectionEvent,
                              AlarmInfo, AlarmInfoRecordSet, ManualAlarmParam, AlarmInId, AlarmQueryInfo,
                              AlarmQueryResult, AlarmPushParam, AppTokenList, AlarmPushServerAddress,
                              AlarmPushSwitchParam>(out);
    appendDomainRegistrations<AlarmActionPolicy, NVRIntelligenceAlarm, SystemAlarmParam, VideoLostAlarmParam,
                              AlarmSourceParam, IOAlarmInSourceParam, MotionDetectSourceParam,
                              DiskAlarmSourceParam, AlarmActionParam, IOAlarmOutActionParam,
                              RecordActionParam, PTZActionParam, SMTPActionParam, AlarmLinkagePolicy,
                              AlarmLinkageParam, DiskAlarmEvent, MotionDetectEvent, IOAlarmEvent,
                              NetworkAlarmEvent, AlarmSourceID, AlarmActionID, AlarmOutId,
                              RecordAlarmSourceParam, NetworkAlarmSourceParam, UserParamEvent,
                              VideoLostAlarmEvent, NVRIntelligenceAlarmEvent, ChannelIOAlarmEvent>(out);
    appendDomainRegistrations<PIRAlarmSourceParam, NVRAlarmAction>(out);
}
