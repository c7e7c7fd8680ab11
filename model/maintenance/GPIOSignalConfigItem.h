#pragma once
// One GPIO signal of a device's hardware description. It travels only inside
// the hardware-information record and VirtualGPIOSignalItem.

#include "RecordDecl.h"

#define KV_GPIOSignalConfigItem_FIELDS(F) \
    F(int32_t, Id)                        \
    F(int32_t, Group)                     \
    F(int32_t, BitPosition)               \
    F(int32_t, ValidLevel)                \
    F(int32_t, AlarmLevel)                \
    F(int32_t, CurrentLevel)              \
    F(std::string, SignalSig)

KV_RECORD(GPIOSignalConfigItem, BaseDomain, 1801, KV_GPIOSignalConfigItem_FIELDS)
