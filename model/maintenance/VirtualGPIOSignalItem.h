#pragma once
// A virtual UART id with its GPIO signals (child "GPIOSignalConfigItemList";
// a missing child empties it). It travels only inside the
// hardware-information record.

#include "GPIOSignalConfigItem.h"
#include "RecordDecl.h"

#define KV_VirtualGPIOSignalItem_FIELDS(F) \
    F(int32_t, VirtualUARTId)              \
    F(std::vector<GPIOSignalConfigItem>, GPIOSignalConfigItemList)

KV_RECORD(VirtualGPIOSignalItem, BaseDomain, 1810, KV_VirtualGPIOSignalItem_FIELDS)
