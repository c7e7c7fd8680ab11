#pragma once
// A device's heartbeat: its id and type, the communication verification code
// (text here, unlike the byte of EtRegisterResp) and a snapshot of its load
// (child "DeviceWorkState").

#include "DeviceWorkState.h"
#include "RecordDecl.h"

#define KV_EtHeartbeatReq_FIELDS(F)         \
    F(std::string, DeviceId)                \
    F(int32_t, DeviceType)                  \
    F(std::string, CommunicationVerifyCode) \
    F(DeviceWorkState, DeviceWorkState)

KV_RECORD(EtHeartbeatReq, BaseDomain, 1092, KV_EtHeartbeatReq_FIELDS)
