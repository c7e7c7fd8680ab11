#pragma once
// The timed-reboot plan of a recorder: the switch and its weekly entries
// (child "WeekList" of "RebootWeekTime" elements; a missing child empties it).

#include "RebootWeekTime.h"
#include "RecordDecl.h"

#define KV_NVRTimeRebootParam_FIELDS(F) \
    F(bool, EnableTimeReboot)           \
    F(std::vector<RebootWeekTime>, WeekList)

KV_RECORD(NVRTimeRebootParam, BaseDomain, 5027, KV_NVRTimeRebootParam_FIELDS)
