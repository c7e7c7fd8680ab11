// Version, DeviceBaseInfo and CameraDevice.

#include "CameraDevice.h"
#include "DeviceBaseInfo.h"
#include "RecordImpl.h"
#include "Version.h"

// The expansions reuse the headers' field macros, so any field change reaches here without edits.
KV_RECORD_IMPL(Version, KV_Version_FIELDS)
KV_RECORD_IMPL(DeviceBaseInfo, KV_DeviceBaseInfo_FIELDS)
KV_RECORD_IMPL(CameraDevice, KV_CameraDevice_FIELDS)

bool Version::operator==(const Version& other) const
{
    // Equality checks every field.
    return kv::rec::fieldsEqual(*this, other);
}
