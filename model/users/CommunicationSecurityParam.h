#pragma once
// The web mode and the switch for encrypted communication.

#include "RecordDecl.h"

#define KV_CommunicationSecurityParam_FIELDS(F) \
    F(int32_t, WebMode)                         \
    F(bool, CommunicationEncryptFlag)

KV_RECORD(CommunicationSecurityParam, BaseDomain, 82, KV_CommunicationSecurityParam_FIELDS)
