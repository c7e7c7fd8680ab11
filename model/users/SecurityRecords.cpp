// Security settings: SecurityParam, DeviceSecurityParam,
// CommunicationSecurityParam and ProtocolSecurityParam.

#include "CommunicationSecurityParam.h"
#include "DeviceSecurityParam.h"
#include "ProtocolSecurityParam.h"
#include "RecordImpl.h"
#include "SecurityParam.h"

// Builds the implementations of the four security records from the field lists their headers
// declare; with no order argument, each writes and reads its fields in list order.
KV_RECORD_IMPL(SecurityParam, KV_SecurityParam_FIELDS)
KV_RECORD_IMPL(CommunicationSecurityParam, KV_CommunicationSecurityParam_FIELDS)
KV_RECORD_IMPL(DeviceSecurityParam, KV_DeviceSecurityParam_FIELDS)
KV_RECORD_IMPL(ProtocolSecurityParam, KV_ProtocolSecurityParam_FIELDS)
