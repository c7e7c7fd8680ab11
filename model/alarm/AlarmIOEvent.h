/*
 * Declares the AlarmIOEvent record, a BaseDomain record with type id 12, from the field list
 * below; the list's order is the order of its fields.
 */
#pragma once
// An alarm input of a device: the weekly schedule and four action lists.
// DeviceId comes after the switch.

#include "AlarmOutAction.h"
#include "AlarmOverlayAction.h"
#include "AlarmPTZAction.h"
#include "AlarmRecordAction.h"
#include "RecordDecl.h"
#include "ScheduleTimeParam.h"

// Each entry gives a field's type and name; the schedule is a nested record, and the four vectors
// hold the action records included above.
#define KV_AlarmIOEvent_FIELDS(F)                                 \
    F(int32_t, EventId)                                           \
    F(int32_t, PolicyId)                                          \
    F(int32_t, AlarmInId)                                         \
    F(bool, AlarmIOEnableFlag)                                    \
    F(std::string, DeviceId)                                      \
    F(ScheduleTimeParam, ScheduleTimeParam)                       \
    F(std::vector<AlarmOutAction>, AlarmOutActionList)            \
    F(std::vector<AlarmRecordAction>, AlarmRecordActionList)      \
    F(std::vector<AlarmPTZAction>, AlarmPTZActionList)            \
    F(std::vector<AlarmOverlayAction>, AlarmOverlayActionList)

KV_RECORD(AlarmIOEvent, BaseDomain, 12, KV_AlarmIOEvent_FIELDS)
