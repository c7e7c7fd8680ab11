#pragma once
// One RS485 port with its line parameters and flow control. Nested as the
// child "RS485Device" by ExternInterface and by the RS485 channel request.

#include "RecordDecl.h"

#define KV_RS485Device_FIELDS(F) \
    F(int32_t, ComId)            \
    F(std::string, ComName)      \
    F(int32_t, BaudRate)         \
    F(int32_t, DataBits)         \
    F(int32_t, StopBits)         \
    F(int32_t, Parity)           \
    F(int32_t, FlowControl)

KV_RECORD(RS485Device, BaseDomain, 298, KV_RS485Device_FIELDS)
