/*
 * Declares a sixteen-field record, all listed once in the field macro below. It holds camera and
 * picture settings, gain, shutter and delay values, seven flash fields and the triggering alarm
 * inputs.
 */
#pragma once
// Alarm-triggered snapshots with flash ("Spark") control, and the alarm
// inputs that trigger them (a value list "AlarmInIdList" of "AlarmInId"
// items).

#include <vector>

#include "RecordDecl.h"

// Only AlarmInIdList passes an option, kv::itemTag, which names the tag of each integer in the
// list. Every other field is a plain int32_t or bool with no option, so each takes its own name as
// its tag.
#define KV_SnapshotTriggerParameter_FIELDS(F)                       \
    F(int32_t, CameraId)                                            \
    F(int32_t, Quality)                                             \
    F(int32_t, PicNumber)                                           \
    F(int32_t, TriggerDelay)                                        \
    F(int32_t, SnapshotInterval)                                    \
    F(int32_t, Gain)                                                \
    F(int32_t, ShutterTime)                                         \
    F(int32_t, ExposalDelay)                                        \
    F(bool, SparkFlag)                                              \
    F(int32_t, SparkState)                                          \
    F(int32_t, SparkIOId)                                           \
    F(int32_t, SparkReloadTime)                                     \
    F(int32_t, SparkDuration)                                       \
    F(int32_t, SparkType)                                           \
    F(int32_t, SparkDelay)                                          \
    F(std::vector<int32_t>, AlarmInIdList, kv::itemTag("AlarmInId"))

// The field macro must be defined above this line, since KV_RECORD expands it here.
KV_RECORD(SnapshotTriggerParameter, BaseDomain, 330, KV_SnapshotTriggerParameter_FIELDS)
