#pragma once
// The ID under which the device registers with a management server.

#include "RecordDecl.h"

#define KV_CMSDeviceRegisterInfoParam_FIELDS(F) F(std::string, DeviceRegisterID)

KV_RECORD(CMSDeviceRegisterInfoParam, BaseDomain, 70, KV_CMSDeviceRegisterInfoParam_FIELDS)
