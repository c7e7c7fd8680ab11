// Reboot plans: TimeRebootParam, RebootTime, NVRTimeRebootParam,
// RebootWeekTime and the strict SystemRebootType.

#include "NVRTimeRebootParam.h"
#include "RebootTime.h"
#include "RebootWeekTime.h"
#include "RecordImpl.h"
#include "SystemRebootType.h"
#include "TimeRebootParam.h"

// Only SystemRebootType passes kv::strictReadWrite, so only its read fails on a missing attribute;
// NVRTimeRebootParam's week entries use the RebootWeekTime implementation below.
KV_RECORD_IMPL(TimeRebootParam, KV_TimeRebootParam_FIELDS)
KV_RECORD_IMPL(RebootTime, KV_RebootTime_FIELDS)
KV_RECORD_IMPL(NVRTimeRebootParam, KV_NVRTimeRebootParam_FIELDS)
KV_RECORD_IMPL(RebootWeekTime, KV_RebootWeekTime_FIELDS)
KV_RECORD_IMPL(SystemRebootType, KV_SystemRebootType_FIELDS, kv::strictReadWrite)
