// PTZ self-check, zoom-angle and user-defined commands: PTCheckParam,
// TemperatureCheckParam, ZMAParam and UserDefinedPTZ.

#include "PTCheckParam.h"
#include "RecordImpl.h"
#include "TemperatureCheckParam.h"
#include "UserDefinedPTZ.h"
#include "ZMAParam.h"

KV_RECORD_IMPL(PTCheckParam, KV_PTCheckParam_FIELDS)
KV_RECORD_IMPL(TemperatureCheckParam, KV_TemperatureCheckParam_FIELDS)
KV_RECORD_IMPL(ZMAParam, KV_ZMAParam_FIELDS)
KV_RECORD_IMPL(UserDefinedPTZ, KV_UserDefinedPTZ_FIELDS)
