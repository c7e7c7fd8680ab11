// Device ports and service switches: DevicePort, ServerParameter,
// CommunicationParam and DeviceServiceParam.

#include "CommunicationParam.h"
#include "DevicePort.h"
#include "DeviceServiceParam.h"
#include "RecordImpl.h"
#include "ServerParameter.h"

KV_RECORD_IMPL(DevicePort, KV_DevicePort_FIELDS)
KV_RECORD_IMPL(ServerParameter, KV_ServerParameter_FIELDS)
KV_RECORD_IMPL(CommunicationParam, KV_CommunicationParam_FIELDS)
KV_RECORD_IMPL(DeviceServiceParam, KV_DeviceServiceParam_FIELDS)
