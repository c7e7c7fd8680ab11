#pragma once
// 3G connection by text message: the phone numbers and texts that connect
// and disconnect the link.

#include "RecordDecl.h"

#define KV_I3GMessageConnectPolicyParam_FIELDS(F) \
    F(bool, EnableFlag)                           \
    F(std::string, ConnectMessagePhoneNO)         \
    F(std::string, ConnectMessageContent)         \
    F(std::string, DisconnectMessagePhoneNO)      \
    F(std::string, DisconnectMessageContent)

KV_RECORD(I3GMessageConnectPolicyParam, BaseDomain, 138, KV_I3GMessageConnectPolicyParam_FIELDS)
