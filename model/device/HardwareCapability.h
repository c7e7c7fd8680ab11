#pragma once
// What hardware a device has: the numbers of channels, audio and alarm inputs
// and outputs, serial, network, USB, SD and disk ports, the sound channel
// type, and six feature switches. Every attribute missing on reading is
// printed and read as 0 or false; the read goes on.

#include "RecordDecl.h"

#define KV_HardwareCapability_FIELDS(F)              \
    F(int32_t, ChannelNum, kv::reportingNamed)       \
    F(int32_t, AudioInNum, kv::reportingNamed)       \
    F(int32_t, SoundChannelType, kv::reportingNamed) \
    F(int32_t, AudioOutNum, kv::reportingNamed)      \
    F(int32_t, AlarmInNum, kv::reportingNamed)       \
    F(int32_t, AlarmOutNum, kv::reportingNamed)      \
    F(int32_t, RS485Num, kv::reportingNamed)         \
    F(int32_t, RS232Num, kv::reportingNamed)         \
    F(int32_t, WireNetworkNum, kv::reportingNamed)   \
    F(int32_t, USBNum, kv::reportingNamed)           \
    F(int32_t, SDNum, kv::reportingNamed)            \
    F(int32_t, HardDiskNum, kv::reportingNamed)      \
    F(bool, WiFiEnable, kv::reporting)               \
    F(bool, POEEnable, kv::reporting)                \
    F(bool, IREnable, kv::reporting)                 \
    F(bool, PIREnable, kv::reporting)                \
    F(bool, BNCEnable, kv::reporting)                \
    F(bool, InternalPTZEnable, kv::reporting)

KV_RECORD(HardwareCapability, BaseDomain, 5052, KV_HardwareCapability_FIELDS)
