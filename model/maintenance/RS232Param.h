/*
 * Declares the RS232Param record from one field list, which SerialPortRecords.cpp passes again to
 * KV_RECORD_IMPL for its implementation.
 */
#pragma once
// The settings of one RS232 port.

#include "RecordDecl.h"

#define KV_RS232Param_FIELDS(F) \
    F(int32_t, ComId)           \
    F(int32_t, Function)        \
    F(int32_t, BaudRate)        \
    F(int32_t, DataBits)        \
    F(int32_t, StopBits)        \
    F(int32_t, Parity)

KV_RECORD(RS232Param, BaseDomain, 297, KV_RS232Param_FIELDS)
