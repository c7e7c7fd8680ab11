// Alarm sources: AlarmSourceParam and the eight sources derived from it. A
// derived source writes and reads the base's fields first; the SourceType
// presets are set by the default constructor only, so a copy keeps the
// source's value and a read of an element without "SourceType" stores 0.

#include "AlarmSourceParam.h"
#include "DiskAlarmSourceParam.h"
#include "IOAlarmInSourceParam.h"
#include "MotionDetectSourceParam.h"
#include "NVRIntelligenceAlarm.h"
#include "NetworkAlarmSourceParam.h"
#include "PIRAlarmSourceParam.h"
#include "RecordAlarmSourceParam.h"
#include "RecordImpl.h"
#include "VideoLostAlarmParam.h"

template <>
struct kv::rec::RecordHooks<IOAlarmInSourceParam>
    : kv::rec::ConstructPreset<IOAlarmInSourceParam, &AlarmSourceParam::setSourceType, 1>
{
};
template <>
struct kv::rec::RecordHooks<MotionDetectSourceParam>
    : kv::rec::ConstructPreset<MotionDetectSourceParam, &AlarmSourceParam::setSourceType, 2>
{
};
template <>
struct kv::rec::RecordHooks<DiskAlarmSourceParam>
    : kv::rec::ConstructPreset<DiskAlarmSourceParam, &AlarmSourceParam::setSourceType, 3>
{
};
template <>
struct kv::rec::RecordHooks<NetworkAlarmSourceParam>
    : kv::rec::ConstructPreset<NetworkAlarmSourceParam, &AlarmSourceParam::setSourceType, 5>
{
};
template <>
struct kv::rec::RecordHooks<PIRAlarmSourceParam>
    : kv::rec::ConstructPreset<PIRAlarmSourceParam, &AlarmSourceParam::setSourceType, 22>
{
};

KV_RECORD_IMPL(AlarmSourceParam, KV_AlarmSourceParam_FIELDS)
KV_RECORD_IMPL(IOAlarmInSourceParam, KV_IOAlarmInSourceParam_FIELDS)
KV_RECORD_IMPL(MotionDetectSourceParam, KV_MotionDetectSourceParam_FIELDS)
KV_RECORD_IMPL(DiskAlarmSourceParam, KV_DiskAlarmSourceParam_FIELDS)
KV_RECORD_IMPL(NetworkAlarmSourceParam, KV_NetworkAlarmSourceParam_FIELDS)
KV_RECORD_IMPL(PIRAlarmSourceParam, KV_PIRAlarmSourceParam_FIELDS)
KV_RECORD_IMPL(RecordAlarmSourceParam, KV_RecordAlarmSourceParam_FIELDS)
KV_RECORD_IMPL(VideoLostAlarmParam, KV_VideoLostAlarmParam_FIELDS, kv::listItemTag("SessionParam"))
KV_RECORD_IMPL(NVRIntelligenceAlarm, KV_NVRIntelligenceAlarm_FIELDS, kv::listItemTag("SessionParam"))
