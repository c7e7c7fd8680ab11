// AlarmActionParam: the base of the alarm actions.

#include "AlarmActionParam.h"
#include "RecordImpl.h"

KV_RECORD_IMPL(AlarmActionParam, KV_AlarmActionParam_FIELDS)
