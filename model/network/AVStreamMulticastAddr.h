#pragma once
// The multicast destination of one channel's audio and video stream. The port
// is a full int here.

#include "RecordDecl.h"

#define KV_AVStreamMulticastAddr_FIELDS(F) \
    F(std::string, DeviceId)               \
    F(int32_t, ChannelId)                  \
    F(std::string, MulticastIP)            \
    F(int32_t, MulticastPort)

KV_RECORD(AVStreamMulticastAddr, BaseDomain, 45, KV_AVStreamMulticastAddr_FIELDS)
