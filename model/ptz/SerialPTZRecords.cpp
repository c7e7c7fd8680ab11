// Serial PTZ lines and keyboards: PTZParam, PTZParamEx and PTZKeyboardParam.

#include "PTZKeyboardParam.h"
#include "PTZParam.h"
#include "PTZParamEx.h"
#include "RecordImpl.h"

KV_RECORD_IMPL(PTZParam, KV_PTZParam_FIELDS)
KV_RECORD_IMPL(PTZParamEx, KV_PTZParamEx_FIELDS)
KV_RECORD_IMPL(PTZKeyboardParam, KV_PTZKeyboardParam_FIELDS)
