#pragma once
// The kind of security verification of a protocol and whether users are
// verified.

#include "RecordDecl.h"

#define KV_ProtocolSecurityParam_FIELDS(F) \
    F(int32_t, SecurityVerificationType)   \
    F(bool, UserVerificationFlag)

KV_RECORD(ProtocolSecurityParam, BaseDomain, 233, KV_ProtocolSecurityParam_FIELDS)
