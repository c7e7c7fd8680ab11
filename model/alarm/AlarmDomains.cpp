#include "AlarmDomains.h"

#include "AlarmActionID.h"
#include "AlarmActionParam.h"
#include "AlarmActionPolicy.h"
#include "AlarmExType.h"
#include "AlarmLinkageParam.h"
#include "AlarmLinkagePolicy.h"
#include "AlarmOutAction.h"
#include "AlarmOutId.h"
#include "AlarmRecordAction.h"
#include "AlarmSourceID.h"
#include "AlarmSourceParam.h"
#include "ChannelIOAlarmEvent.h"
#include "DetectionArea.h"
#include "DiskAlarmEvent.h"
#include "DiskAlarmSourceParam.h"
#include "IOAlarmEvent.h"
#include "IOAlarmInSourceParam.h"
#include "IOAlarmOutActionParam.h"
#include "MotionDetectEvent.h"
#include "MotionDetectSourceParam.h"
#include "MotionDetectionAbility.h"
#include "MotionDetectionAbilityConfigure.h"
#include "MotionDetectionParam.h"
#include "MotionDetectionParamV2.h"
#include "NVRAlarmAction.h"
#include "NVRIntelligenceAlarm.h"
#include "NVRIntelligenceAlarmEvent.h"
#include "NetworkAlarmEvent.h"
#include "NetworkAlarmSourceParam.h"
#include "OcclusionDetectionParam.h"
#include "PIRAlarmEvent.h"
#include "PIRAlarmSourceParam.h"
#include "PTZActionParam.h"
#include "RecordActionParam.h"
#include "RecordAlarmSourceParam.h"
#include "SMTPActionParam.h"
#include "UserParamEvent.h"
#include "VideoLostAlarmEvent.h"
#include "VideoLostAlarmParam.h"

// In type-id order, then the records that travel only inside others
// (PIRAlarmSourceParam in PIRAlarmEvent, NVRAlarmAction in AlarmActionPolicy):
// no row of the type table, their mappers kept for their parents.
void registerAlarmDomains(std::vector<DomainRegistration>& out)
{
    appendDomainRegistrations<AlarmExType, AlarmOutAction, AlarmRecordAction, DetectionArea,
                              MotionDetectionAbility, MotionDetectionAbilityConfigure, MotionDetectionParam,
                              MotionDetectionParamV2, OcclusionDetectionParam, PIRAlarmEvent>(out);
    appendDomainRegistrations<AlarmActionPolicy, NVRIntelligenceAlarm, VideoLostAlarmParam, AlarmSourceParam,
                              IOAlarmInSourceParam, MotionDetectSourceParam, DiskAlarmSourceParam,
                              AlarmActionParam, IOAlarmOutActionParam, RecordActionParam, PTZActionParam,
                              SMTPActionParam, AlarmLinkagePolicy, AlarmLinkageParam, DiskAlarmEvent,
                              MotionDetectEvent, IOAlarmEvent, NetworkAlarmEvent, AlarmSourceID, AlarmActionID,
                              AlarmOutId, RecordAlarmSourceParam, NetworkAlarmSourceParam, UserParamEvent,
                              VideoLostAlarmEvent, NVRIntelligenceAlarmEvent, ChannelIOAlarmEvent>(out);
    appendDomainRegistrations<PIRAlarmSourceParam, NVRAlarmAction>(out);
}
