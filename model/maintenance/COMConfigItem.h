#pragma once
// One COM port of a device's hardware description. It travels only inside the
// hardware-information record.

#include "RecordDecl.h"

#define KV_COMConfigItem_FIELDS(F) \
    F(int32_t, Id)                 \
    F(std::string, Path)           \
    F(bool, InternalFlag)          \
    F(bool, VirtualFlag)           \
    F(bool, HalfDuplexFlag)        \
    F(int32_t, Group)              \
    F(int32_t, BitPosition)        \
    F(int32_t, SendLevel)

KV_RECORD(COMConfigItem, BaseDomain, 1802, KV_COMConfigItem_FIELDS)
