#pragma once
// A device's heartbeat toward a server. Also nested by the registration reply
// of the protocol entities.

#include "RecordDecl.h"

#define KV_HeartbeatParam_FIELDS(F)   \
    F(bool, HeartbeatEnableFlag)      \
    F(std::string, HeartbeatServerIp) \
    F(uint16_t, HeartbeatServerPort)  \
    F(int32_t, HeartbeatInterval)     \
    F(int32_t, HeartbeatAckTimeout)   \
    F(int32_t, HeartbeatTimeoutCount) \
    F(int32_t, IPProtoVer)

KV_RECORD(HeartbeatParam, BaseDomain, 135, KV_HeartbeatParam_FIELDS)
