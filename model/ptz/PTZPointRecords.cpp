// PTZPointParam: a PTZ position.

#include "PTZPointParam.h"
#include "RecordImpl.h"

KV_RECORD_IMPL(PTZPointParam, KV_PTZPointParam_FIELDS)
