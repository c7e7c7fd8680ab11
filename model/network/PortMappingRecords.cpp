// Port mapping, UPnP and Bonjour: DevicePortMappingParam, PortMapping,
// UpnpServiceParam and BonjourServiceParam.

#include "BonjourServiceParam.h"
#include "DevicePortMappingParam.h"
#include "PortMapping.h"
#include "RecordImpl.h"
#include "UpnpServiceParam.h"

KV_RECORD_IMPL(PortMapping, KV_PortMapping_FIELDS, kv::strictReadWrite)
KV_RECORD_IMPL(DevicePortMappingParam, KV_DevicePortMappingParam_FIELDS, kv::strictReadWrite)
KV_RECORD_IMPL(UpnpServiceParam, KV_UpnpServiceParam_FIELDS)
KV_RECORD_IMPL(BonjourServiceParam, KV_BonjourServiceParam_FIELDS)
