#pragma once
// An alarm reply: a sequence number and an address; the port keeps the low
// 16 bits of what is read.

#include "RecordDecl.h"

#define KV_EtAlarmResp_FIELDS(F) \
    F(int32_t, SequenceId)       \
    F(std::string, IP)           \
    F(uint16_t, Port)

KV_RECORD(EtAlarmResp, BaseDomain, 1056, KV_EtAlarmResp_FIELDS)
