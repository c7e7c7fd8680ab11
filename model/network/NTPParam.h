#pragma once
// A device's NTP client: switch, server, port, run-time value and the server's
// IP version (0 until set).

#include "RecordDecl.h"

#define KV_NTPParam_FIELDS(F) \
    F(bool, NTPEnableFlag)    \
    F(std::string, NTPIp)     \
    F(uint16_t, NTPPort)      \
    F(int32_t, NTPRunTime)    \
    F(int32_t, IPProtoVer)

KV_RECORD(NTPParam, BaseDomain, 206, KV_NTPParam_FIELDS)
