#pragma once
// How a local channel is fed: its number and name, and the remote device
// behind it (host and port, its channel, protocol, login as "UserId" and
// "Passwd", id, type and MAC address). Ports keep the low 16 bits read.

#include "RecordDecl.h"

#define KV_ChannelAccessParam_FIELDS(F) \
    F(int32_t, ChannelId)               \
    F(std::string, LocalChannelName)    \
    F(std::string, HostIp)              \
    F(uint16_t, Port)                   \
    F(int32_t, RemoteChannelId)         \
    F(int32_t, Protocol)                \
    F(std::string, UserId)              \
    F(std::string, Passwd)              \
    F(std::string, DeviceId)            \
    F(int32_t, DeviceType)              \
    F(std::string, MACAddress)

KV_RECORD(ChannelAccessParam, BaseDomain, 5005, KV_ChannelAccessParam_FIELDS)
