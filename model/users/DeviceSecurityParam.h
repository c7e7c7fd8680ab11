#pragma once
// The device's security settings: one CommunicationSecurityParam as the child
// of that name (a missing child keeps it).

#include "CommunicationSecurityParam.h"
#include "RecordDecl.h"

#define KV_DeviceSecurityParam_FIELDS(F) F(CommunicationSecurityParam, CommunicationSecurityParam)

KV_RECORD(DeviceSecurityParam, BaseDomain, 117, KV_DeviceSecurityParam_FIELDS)
