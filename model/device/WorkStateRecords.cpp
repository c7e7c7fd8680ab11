// The device work state and its processor and memory statistics.

#include "CpuStatistic.h"
#include "DeviceWorkState.h"
#include "MemStatistic.h"
#include "RecordImpl.h"

KV_RECORD_IMPL(CpuStatistic, KV_CpuStatistic_FIELDS)
KV_RECORD_IMPL(MemStatistic, KV_MemStatistic_FIELDS)
KV_RECORD_IMPL(DeviceWorkState, KV_DeviceWorkState_FIELDS)
