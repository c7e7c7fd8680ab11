#pragma once
// The recording states of a device: its id and the child "RecordStateList"
// of the recording area's RecordState items (a missing child empties the
// list, a failing item keeps the items read before it).
//
// Written under "RecordState" (and "RecordStateList"), names that received
// bodies always give the recording area's RecordState: this record is
// written into bodies and read only through its own mapper.

#include "RecordDecl.h"
#include "RecordState.h"

#define KV_EtRecordState_FIELDS(F)               \
    F(std::string, DeviceId)                     \
    F(std::vector<RecordState>, RecordStateList)

KV_RECORD(EtRecordState, BaseDomain, 1015, KV_EtRecordState_FIELDS)
