/*
 * Declares a record of two ints from the field list below.
 */
#pragma once
// An intercom request.

#include "RecordDecl.h"

#define KV_EtInterPhoneReq_FIELDS(F) \
    F(int32_t, DecodeType)           \
    F(int32_t, DataChannelId)

KV_RECORD(EtInterPhoneReq, BaseDomain, 1094, KV_EtInterPhoneReq_FIELDS)
