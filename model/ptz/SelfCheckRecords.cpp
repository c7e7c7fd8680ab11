// PTCheckParam and TemperatureCheckParam: the PTZ self-check settings.

#include "PTCheckParam.h"
#include "RecordImpl.h"
#include "TemperatureCheckParam.h"

KV_RECORD_IMPL(PTCheckParam, KV_PTCheckParam_FIELDS)
KV_RECORD_IMPL(TemperatureCheckParam, KV_TemperatureCheckParam_FIELDS)
