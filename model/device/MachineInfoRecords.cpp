// MachineInfo: every attribute required.

#include "MachineInfo.h"
#include "RecordImpl.h"

KV_RECORD_IMPL(MachineInfo, KV_MachineInfo_FIELDS, kv::strict)
