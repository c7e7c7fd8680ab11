#pragma once
// A request to close a serial port.

#include "RecordDecl.h"

#define KV_EtCOMCloseReq_FIELDS(F) \
    F(int32_t, ComId)              \
    F(int32_t, ComType)

KV_RECORD(EtCOMCloseReq, BaseDomain, 1064, KV_EtCOMCloseReq_FIELDS)
