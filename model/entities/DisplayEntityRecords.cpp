// Intercom, decoder, display and video setting entities.

#include "EtConfigureVideoEncodeQualityReq.h"
#include "EtDecoderReq.h"
#include "EtImageFormat.h"
#include "EtInfraredParam.h"
#include "EtInterPhoneReq.h"
#include "EtInterPhoneResp.h"
#include "EtModeID.h"
#include "EtPrivateLiveVideoLayoutSet.h"
#include "EtSensorType.h"
#include "EtSplitHead.h"
#include "EtVideoEncodeFormat.h"
#include "EtVideoOutSwitchFlag.h"
#include "EtWindowMode.h"
#include "RecordImpl.h"

// Each line expands a record's field macro from its header into that record's implementation. No
// line here passes an option such as kv::strict or kv::reporting, so every one of these records
// reads by the engine's default rules. Because the same macro drives declaration and
// implementation, a field added in a header reaches this file with no change here.
KV_RECORD_IMPL(EtPrivateLiveVideoLayoutSet, KV_EtPrivateLiveVideoLayoutSet_FIELDS)
KV_RECORD_IMPL(EtSplitHead, KV_EtSplitHead_FIELDS)
KV_RECORD_IMPL(EtVideoEncodeFormat, KV_EtVideoEncodeFormat_FIELDS)
KV_RECORD_IMPL(EtConfigureVideoEncodeQualityReq, KV_EtConfigureVideoEncodeQualityReq_FIELDS)
KV_RECORD_IMPL(EtVideoOutSwitchFlag, KV_EtVideoOutSwitchFlag_FIELDS)
KV_RECORD_IMPL(EtWindowMode, KV_EtWindowMode_FIELDS)
KV_RECORD_IMPL(EtModeID, KV_EtModeID_FIELDS)
KV_RECORD_IMPL(EtDecoderReq, KV_EtDecoderReq_FIELDS)
KV_RECORD_IMPL(EtInterPhoneReq, KV_EtInterPhoneReq_FIELDS)
KV_RECORD_IMPL(EtInterPhoneResp, KV_EtInterPhoneResp_FIELDS)
KV_RECORD_IMPL(EtSensorType, KV_EtSensorType_FIELDS)
KV_RECORD_IMPL(EtImageFormat, KV_EtImageFormat_FIELDS)
KV_RECORD_IMPL(EtInfraredParam, KV_EtInfraredParam_FIELDS)
