// Software update: UpdateSoftware, UpdateSoftwareDeviceInfo, FileAttribute
// and UpdateParam.

#include "FileAttribute.h"
#include "RecordImpl.h"
#include "UpdateParam.h"
#include "UpdateSoftware.h"
#include "UpdateSoftwareDeviceInfo.h"

void UpdateSoftware::setPercent(int32_t percent) noexcept
{
    m_Percent = percent <= 0 ? 0 : (percent >= 100 ? 100 : percent);
}

void UpdateSoftware::setFlag(int32_t flag) noexcept
{
    m_Flag = (flag >= 1 && flag <= 4) ? flag : 0;
}

// What is read is stored through the setters, so it obeys their ranges.
KV_RECORD_IMPL(UpdateSoftware, KV_UpdateSoftware_FIELDS, kv::reporting,
               kv::toTrace(3, "UpdateSoftwareXml"), kv::viaSetter)
KV_RECORD_IMPL(UpdateSoftwareDeviceInfo, KV_UpdateSoftwareDeviceInfo_FIELDS, kv::reporting,
               kv::toTrace(3, "UpdateSoftwareDeviceInfoXml"))
KV_RECORD_IMPL(FileAttribute, KV_FileAttribute_FIELDS, kv::reporting)
KV_RECORD_IMPL(UpdateParam, KV_UpdateParam_FIELDS)
