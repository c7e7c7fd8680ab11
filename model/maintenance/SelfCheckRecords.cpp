// Reset and self-check: DeviceResetCommandInfo and MCUSelfCheckParam.

#include "DeviceResetCommandInfo.h"
#include "MCUSelfCheckParam.h"
#include "RecordImpl.h"

KV_RECORD_IMPL(DeviceResetCommandInfo, KV_DeviceResetCommandInfo_FIELDS)
KV_RECORD_IMPL(MCUSelfCheckParam, KV_MCUSelfCheckParam_FIELDS)
