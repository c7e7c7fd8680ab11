#pragma once
// A device's date and time settings: time zone, display formats and the
// daylight-saving switch with its begin and end rules. DTSOpenFlag is an
// 8-bit number (never "true"/"false"); the rule times are texts.

#include "RecordDecl.h"

#define KV_DeviceDateTime_FIELDS(F) \
    F(std::string, DeviceId)        \
    F(int32_t, TimeZone)            \
    F(int32_t, DataFormat)          \
    F(int32_t, TimeFormat)          \
    F(uint8_t, DTSOpenFlag)         \
    F(int32_t, BeginXun)            \
    F(int32_t, BeginMonth)          \
    F(int32_t, BeginWeekly)         \
    F(int32_t, BeginWeekDays)       \
    F(std::string, BeginTime)       \
    F(int32_t, EndXun)              \
    F(int32_t, EndMonth)            \
    F(int32_t, EndWeekly)           \
    F(int32_t, EndWeekDays)         \
    F(std::string, EndTime)

KV_RECORD(DeviceDateTime, BaseDomain, 102, KV_DeviceDateTime_FIELDS)
