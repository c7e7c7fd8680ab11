#pragma once
// A UART's device name and line parameters.

#include "RecordDecl.h"

#define KV_UARTParam_FIELDS(F) \
    F(std::string, DeviceName) \
    F(int32_t, BaudRate)       \
    F(int32_t, DataBits)       \
    F(int32_t, StopBits)       \
    F(int32_t, Parity)

KV_RECORD(UARTParam, BaseDomain, 360, KV_UARTParam_FIELDS)
