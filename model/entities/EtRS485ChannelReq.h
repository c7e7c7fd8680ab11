#pragma once
// A request to open an RS-485 data channel: the device as the child
// "RS485Device" (a missing child keeps it) and the data channel.

#include "RS485Device.h"
#include "RecordDecl.h"

#define KV_EtRS485ChannelReq_FIELDS(F) \
    F(RS485Device, RS485Device)        \
    F(int32_t, DataChannelId)

KV_RECORD(EtRS485ChannelReq, BaseDomain, 1019, KV_EtRS485ChannelReq_FIELDS)
