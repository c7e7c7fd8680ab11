// DeviceSummaryInfo and DeviceAccessParam.

#include "DeviceAccessParam.h"
#include "DeviceSummaryInfo.h"
#include "RecordImpl.h"

// The expansions take their fields from the headers' macros, so they need no edits when fields
// change.
KV_RECORD_IMPL(DeviceSummaryInfo, KV_DeviceSummaryInfo_FIELDS)
KV_RECORD_IMPL(DeviceAccessParam, KV_DeviceAccessParam_FIELDS)

bool DeviceSummaryInfo::operator==(const DeviceSummaryInfo& other) const
{
    // Equality goes field by field through the shared helper.
    return kv::rec::fieldsEqual(*this, other);
}
