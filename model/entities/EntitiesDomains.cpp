#include "EntitiesDomains.h"

#include "EtAlarmInfoExRecordSet.h"
#include "EtAlarmLogCollect.h"
#include "EtAlarmOut.h"
#include "EtAlarmOutId.h"
#include "EtAlarmResp.h"
#include "EtAlarmStop.h"
#include "EtBeginTime.h"
#include "EtCOMCloseReq.h"
#include "EtCOMOpenReq.h"
#include "EtComId.h"
#include "EtConfigureDeviceTimeReq.h"
#include "EtDataLength.h"
#include "EtDataLengthEx.h"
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
#include "EtLogReq.h"
#include "EtLongDeviceTime.h"
#include "EtOperatorType.h"
#include "EtPTZChannelReq.h"
#include "EtPTZLastStateConfig.h"
#include "EtPTZUserConfig.h"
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
#include "EtResultNumber.h"
#include "EtScheduleTime.h"
#include "EtSystemLogCollect.h"
#include "EtTextFileData.h"
#include "EtTextFileReadReq.h"
#include "EtTextFileWriteReq.h"
#include "EtTimeStmap.h"
#include "EtTimeZone.h"
#include "EtTotalFrames.h"

void registerEntitiesDomains(std::vector<DomainRegistration>& out)
{
    // In type-id order.
    appendDomainRegistrations<EtRecordPolicy, EtScheduleTime, EtRecordQuery, EtRecordTimeSegment,
                              EtAlarmInfoExRecordSet, EtResultNumber, EtLogReq, EtPTZChannelReq,
                              EtRecordOpen, EtTimeStmap, EtBeginTime,
                              EtRecordSegmentFirstTimeStampResp, EtRecordServiceState,
                              EtRecordState, EtRS485ChannelClose, EtRS485ChannelReq, EtRS485Data,
                              EtSystemLogCollect, EtTextFileData, EtTextFileReadReq,
                              EtTextFileWriteReq, EtHeadDate, EtAlarmLogCollect, EtAlarmOut,
                              EtAlarmResp, EtAlarmStop, EtCOMCloseReq, EtCOMOpenReq,
                              EtConfigureDeviceTimeReq, EtDiskFormatExReq, EtDiskLoadReq,
                              EtFileName, EtFileFormatType, EtFilePosition, EtFileLength,
                              EtFileOpenReq, EtFilePlayedPosResp, EtFileSeekReq, EtFileSeekTimeReq,
                              EtFileTimeLengthResp, EtTotalFrames, EtLongDeviceTime, EtComId,
                              EtAlarmOutId, EtOperatorType, EtTimeZone, EtDataLength,
                              EtDataLengthEx, EtPTZLastStateConfig, EtPTZUserConfig>(out);
}
