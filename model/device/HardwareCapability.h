#pragma once
// What hardware a device has: the numbers of channels, audio and alarm inputs
// and outputs, serial, network, USB, SD and disk ports, the sound channel
// type, and six feature switches. Every attribute missing on reading is
// printed (the counts with the class-named text, the record's style) and read
// as 0 or false; the read goes on.

#include "RecordDecl.h"

#define KV_HardwareCapability_FIELDS(F) \
    F(int32_t, ChannelNum)              \
    F(int32_t, AudioInNum)              \
    F(int32_t, SoundChannelType)        \
    F(int32_t, AudioOutNum)             \
    F(int32_t, AlarmInNum)              \
    F(int32_t, AlarmOutNum)             \
    F(int32_t, RS485Num)                \
    F(int32_t, RS232Num)                \
    F(int32_t, WireNetworkNum)          \
    F(int32_t, USBNum)                  \
    F(int32_t, SDNum)                   \
    F(int32_t, HardDiskNum)             \
    F(bool, WiFiEnable, kv::reporting)  \
    F(bool, POEEnable, kv::reporting)   \
    F(bool, IREnable, kv::reporting)    \
    F(bool, PIREnable, kv::reporting)   \
    F(bool, BNCEnable, kv::reporting)   \
    F(bool, InternalPTZEnable, kv::reporting)

KV_RECORD(HardwareCapability, BaseDomain, 5052, KV_HardwareCapability_FIELDS)
