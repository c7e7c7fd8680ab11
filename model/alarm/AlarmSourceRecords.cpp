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

namespace
{
template <class T, int SourceType>
struct SourcePreset : kv::rec::DefaultRecordHooks<T>
{
    static void construct(T& record) { record.setSourceType(SourceType); }
};
} // namespace

template <>
struct kv::rec::RecordHooks<IOAlarmInSourceParam> : SourcePreset<IOAlarmInSourceParam, 1>
{
};
template <>
struct kv::rec::RecordHooks<MotionDetectSourceParam> : SourcePreset<MotionDetectSourceParam, 2>
{
};
template <>
struct kv::rec::RecordHooks<DiskAlarmSourceParam> : SourcePreset<DiskAlarmSourceParam, 3>
{
};
template <>
struct kv::rec::RecordHooks<NetworkAlarmSourceParam> : SourcePreset<NetworkAlarmSourceParam, 5>
{
};
template <>
struct kv::rec::RecordHooks<PIRAlarmSourceParam> : SourcePreset<PIRAlarmSourceParam, 22>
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
