// OSDInfo: one on-screen display item.

#include "OSDInfo.h"
#include "RecordImpl.h"

KV_RECORD_IMPL(OSDInfo, KV_OSDInfo_FIELDS)
