#pragma once
// The IP protocol flag of a device, carried as a number.

#include "RecordDecl.h"

#define KV_CommunicationParam_FIELDS(F) \
    F(int32_t, IPProtoFlag)

KV_RECORD(CommunicationParam, BaseDomain, 81, KV_CommunicationParam_FIELDS)
