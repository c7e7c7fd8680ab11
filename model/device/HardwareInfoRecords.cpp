// HardwareInfo: every member a child element of its own, read silently.

#include "HardwareInfo.h"
#include "RecordImpl.h"

KV_RECORD_IMPL(HardwareInfo, KV_HardwareInfo_FIELDS)
