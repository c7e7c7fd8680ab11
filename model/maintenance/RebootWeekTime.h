#pragma once
// One weekly entry of a recorder's timed-reboot plan: a week number and its
// times, written as the child "TimeList" with one "Time" element per value.
// It travels only inside NVRTimeRebootParam. A missing "TimeList", or one
// without "Time" elements, leaves the times as they were; a "Time" element
// without its attribute is skipped.

#include "RecordDecl.h"

#define KV_RebootWeekTime_FIELDS(F) \
    F(int32_t, Week)                \
    F(std::vector<int32_t>, TimeList, kv::itemTag("Time"))

KV_RECORD(RebootWeekTime, BaseDomain, 5015, KV_RebootWeekTime_FIELDS)
