#pragma once
// A multicast record of thirteen values whose meaning the devices do not
// name: a text, an int, ten texts and a 16-bit value, "Info1" to "Info13".

#include "RecordDecl.h"

#define KV_MulticastInfo_FIELDS(F) \
    F(std::string, Info1)          \
    F(int32_t, Info2)              \
    F(std::string, Info3)          \
    F(std::string, Info4)          \
    F(std::string, Info5)          \
    F(std::string, Info6)          \
    F(std::string, Info7)          \
    F(std::string, Info8)          \
    F(std::string, Info9)          \
    F(std::string, Info10)         \
    F(std::string, Info11)         \
    F(std::string, Info12)         \
    F(uint16_t, Info13)

KV_RECORD(MulticastInfo, BaseDomain, 196, KV_MulticastInfo_FIELDS)
