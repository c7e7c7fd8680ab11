#pragma once
// A request to open a serial port; the open mode is a byte.

#include "RecordDecl.h"

#define KV_EtCOMOpenReq_FIELDS(F) \
    F(int32_t, ComId)             \
    F(int32_t, ComType)           \
    F(uint8_t, OpenMode)

KV_RECORD(EtCOMOpenReq, BaseDomain, 1066, KV_EtCOMOpenReq_FIELDS)
