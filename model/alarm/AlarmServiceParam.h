#pragma once
// The alarm-centre server: switch, address, port and IP version. No server
// is built in; the address comes only from the records exchanged.

#include "RecordDecl.h"

#define KV_AlarmServiceParam_FIELDS(F)  \
    F(bool, AlarmCenterEnableFlag)      \
    F(std::string, AlarmCenterServerIP) \
    F(uint16_t, AlarmCenterServerPort)  \
    F(int32_t, IPProtoVer)

KV_RECORD(AlarmServiceParam, BaseDomain, 25, KV_AlarmServiceParam_FIELDS)
