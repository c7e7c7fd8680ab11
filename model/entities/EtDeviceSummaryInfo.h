#pragma once
// Seven resource counts of a device. Written under "DeviceSummaryInfo",
// which a received body always turns into the core DeviceSummaryInfo: this
// record is sent, never made from a body.

#include "RecordDecl.h"

#define KV_EtDeviceSummaryInfo_FIELDS(F) \
    F(int32_t, MaxChannelNumber)         \
    F(int32_t, DiskNumber)               \
    F(int32_t, NetworkCardNumber)        \
    F(int32_t, AlarmInDeviceNumber)      \
    F(int32_t, AlarmOutputDeviceNumber)  \
    F(int32_t, MaxDispatchNumber)        \
    F(int32_t, MaxPlaybackChannelNumber)

KV_RECORD(EtDeviceSummaryInfo, BaseDomain, 802, KV_EtDeviceSummaryInfo_FIELDS)
