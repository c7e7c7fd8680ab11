// Live stream and data channel entities.

#include "EtAudioStreamReq.h"
#include "EtCameraId.h"
#include "EtConsumerId.h"
#include "EtDataChannelId.h"
#include "EtDataChannelReq.h"
#include "EtIntelligenceAnalyseStreamReq.h"
#include "EtMakeKeyFrame.h"
#include "EtMicrophoneReq.h"
#include "EtMotionDetectionStreamReq.h"
#include "EtStreamURIReq.h"
#include "EtStreamURIResp.h"
#include "EtVideoControl.h"
#include "EtVideoStreamReq.h"
#include "EtVideoStreamRespParam.h"
#include "RecordImpl.h"

KV_RECORD_IMPL(EtDataChannelReq, KV_EtDataChannelReq_FIELDS)
KV_RECORD_IMPL(EtVideoStreamReq, KV_EtVideoStreamReq_FIELDS)
KV_RECORD_IMPL(EtMakeKeyFrame, KV_EtMakeKeyFrame_FIELDS)
KV_RECORD_IMPL(EtMicrophoneReq, KV_EtMicrophoneReq_FIELDS)
KV_RECORD_IMPL(EtCameraId, KV_EtCameraId_FIELDS)
KV_RECORD_IMPL(EtStreamURIReq, KV_EtStreamURIReq_FIELDS)
KV_RECORD_IMPL(EtStreamURIResp, KV_EtStreamURIResp_FIELDS)
KV_RECORD_IMPL(EtVideoStreamRespParam, KV_EtVideoStreamRespParam_FIELDS)
KV_RECORD_IMPL(EtConsumerId, KV_EtConsumerId_FIELDS)
KV_RECORD_IMPL(EtDataChannelId, KV_EtDataChannelId_FIELDS)
KV_RECORD_IMPL(EtAudioStreamReq, KV_EtAudioStreamReq_FIELDS)
KV_RECORD_IMPL(EtIntelligenceAnalyseStreamReq, KV_EtIntelligenceAnalyseStreamReq_FIELDS)
KV_RECORD_IMPL(EtVideoControl, KV_EtVideoControl_FIELDS)
// Both attributes are required: a missing one prints
// "EtMotionDetectionStreamReqXml::parseDomainXmlNode get <name> failed \n"
// and fails the read (CameraId already stored when ConsumerId is missing).
KV_RECORD_IMPL(EtMotionDetectionStreamReq, KV_EtMotionDetectionStreamReq_FIELDS, kv::strict)
