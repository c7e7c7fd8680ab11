/*
 * Declares the channel record through the shared record macro.
 */
#pragma once
// One channel of a device.

#include "RecordDecl.h"

#define KV_ChannelInfo_FIELDS(F) \
    F(int32_t, LocalChannelID)   \
    F(int32_t, State)            \
    F(std::string, ChannelName)  \
    F(std::string, DeviceID)     \
    F(int32_t, DeviceType)

KV_RECORD(ChannelInfo, BaseDomain, 67, KV_ChannelInfo_FIELDS)
