#pragma once
// The 3G switch with its two connection policies, each its own child element
// (a missing child keeps the policy held).

#include "RecordDecl.h"
#include "I3GMessageConnectPolicyParam.h"
#include "I3GTimeConnectPolicyParam.h"

#define KV_I3GPolicyParam_FIELDS(F)                               \
    F(bool, EnableFlag)                                           \
    F(I3GMessageConnectPolicyParam, I3GMessageConnectPolicyParam) \
    F(I3GTimeConnectPolicyParam, I3GTimeConnectPolicyParam)

KV_RECORD(I3GPolicyParam, BaseDomain, 140, KV_I3GPolicyParam_FIELDS)
