#pragma once
// A parameter text and its channel. In a body it is an element "Parameters"
// inside the root "Parameters".

#include "RecordDecl.h"

#define KV_EtParameters_FIELDS(F) \
    F(std::string, Parameters)    \
    F(int32_t, ChannelId)

KV_RECORD(EtParameters, BaseDomain, 1100, KV_EtParameters_FIELDS)
