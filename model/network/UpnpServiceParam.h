#pragma once
// The switch of a device's UPnP service.

#include "RecordDecl.h"

#define KV_UpnpServiceParam_FIELDS(F) \
    F(bool, UpnpEnableFlag)

KV_RECORD(UpnpServiceParam, BaseDomain, 363, KV_UpnpServiceParam_FIELDS)
