// PTZ speed tables: PTZStageToSpeedParam, PTZSpeedParam, MagnifyPTSpeedParam
// and PTSpeedTable.

#include "MagnifyPTSpeedParam.h"
#include "PTSpeedTable.h"
#include "PTZSpeedParam.h"
#include "PTZStageToSpeedParam.h"
#include "RecordImpl.h"

// Each line builds one record's mapping from the field list passed to it. PTZStageToSpeedParam
// rows are the items of PTZSpeedParam's SpeedList.
KV_RECORD_IMPL(PTZStageToSpeedParam, KV_PTZStageToSpeedParam_FIELDS)
KV_RECORD_IMPL(PTZSpeedParam, KV_PTZSpeedParam_FIELDS)
KV_RECORD_IMPL(MagnifyPTSpeedParam, KV_MagnifyPTSpeedParam_FIELDS)
KV_RECORD_IMPL(PTSpeedTable, KV_PTSpeedTable_FIELDS)
