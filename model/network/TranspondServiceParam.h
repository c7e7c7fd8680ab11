#pragma once
// The state of the forwarding service of one channel. A missing attribute
// reads 0 and is reported.

#include "RecordDecl.h"

#define KV_TranspondServiceParam_FIELDS(F) \
    F(int32_t, ChannelId)                  \
    F(int32_t, Status)

KV_RECORD(TranspondServiceParam, BaseDomain, 5221, KV_TranspondServiceParam_FIELDS)
