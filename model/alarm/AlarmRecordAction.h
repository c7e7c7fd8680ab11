/*
 * Derives from AlarmActionParam, so ActionType, ActionID and ActionName come before these fields;
 * its type id is 23.
 */
#pragma once
// A recording started by a camera's alarm.

#include "AlarmActionParam.h"

#define KV_AlarmRecordAction_FIELDS(F) \
    F(std::string, DeviceId)           \
    F(int32_t, CameraId)               \
    F(int32_t, PreRecordTime)          \
    F(int32_t, RecordTime)             \
    F(int32_t, EventTypeId)            \
    F(bool, EnableRecordAudio)

KV_RECORD(AlarmRecordAction, AlarmActionParam, 23, KV_AlarmRecordAction_FIELDS)
