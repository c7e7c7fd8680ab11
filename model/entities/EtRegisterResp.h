#pragma once
// The answer to a registration: the heartbeat settings (child
// "HeartbeatParam"), the device id and a one-byte communication
// verification code (the low 8 bits of what is read).

#include "HeartbeatParam.h"
#include "RecordDecl.h"

#define KV_EtRegisterResp_FIELDS(F)     \
    F(HeartbeatParam, HeartbeatParam)   \
    F(std::string, DeviceId)            \
    F(uint8_t, CommunicationVerifyCode)

KV_RECORD(EtRegisterResp, BaseDomain, 1017, KV_EtRegisterResp_FIELDS)
