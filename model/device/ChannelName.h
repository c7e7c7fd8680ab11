#pragma once
// The name of a channel, carried on its own as a message body.

#include "RecordDecl.h"

#define KV_ChannelName_FIELDS(F) \
    F(std::string, ChannelName)

KV_RECORD(ChannelName, BaseDomain, 5049, KV_ChannelName_FIELDS)
