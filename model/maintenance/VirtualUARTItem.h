#pragma once
// One virtual UART of a device's hardware description (its id attribute is
// spelt "ID"). It travels only inside the hardware-information record.

#include "RecordDecl.h"

#define KV_VirtualUARTItem_FIELDS(F) \
    F(int32_t, ID)                   \
    F(int32_t, RS485Id)              \
    F(int32_t, BaudRate)             \
    F(int32_t, DataBits)             \
    F(int32_t, StopBits)             \
    F(int32_t, Parity)               \
    F(int32_t, TimeOut)

KV_RECORD(VirtualUARTItem, BaseDomain, 1803, KV_VirtualUARTItem_FIELDS)
