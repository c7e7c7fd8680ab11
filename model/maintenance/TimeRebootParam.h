#pragma once
// A device's timed-reboot plan: the switch and the reboot times (child
// "RebootTimeList"; a missing child empties the plan).

#include "RebootTime.h"
#include "RecordDecl.h"

#define KV_TimeRebootParam_FIELDS(F)  \
    F(bool, TimeRebootEnableFlag)     \
    F(std::vector<RebootTime>, RebootTimeList)

KV_RECORD(TimeRebootParam, BaseDomain, 351, KV_TimeRebootParam_FIELDS)
