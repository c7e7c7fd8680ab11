// Alarm action parameters: AlarmActionParam and the actions derived from it.
// A derived action writes and reads the base's fields first; the ActionType
// presets are set by the default constructor only, so a copy keeps the
// source's value and a read of an element without "ActionType" stores 0.
// The recipients of a mail are read by their exact item tag; items without
// the address attribute are skipped, and a missing list or one without items
// keeps the recipients.

#include "AlarmActionParam.h"
#include "AlarmOutAction.h"
#include "AlarmRecordAction.h"
#include "IOAlarmOutActionParam.h"
#include "PTZActionParam.h"
#include "RecordActionParam.h"
#include "RecordImpl.h"
#include "SMTPActionParam.h"

namespace
{
template <class T, int ActionType>
struct ActionPreset : kv::rec::DefaultRecordHooks<T>
{
    static void construct(T& record) { record.setActionType(ActionType); }
};
} // namespace

template <>
struct kv::rec::RecordHooks<IOAlarmOutActionParam> : ActionPreset<IOAlarmOutActionParam, 1>
{
};
template <>
struct kv::rec::RecordHooks<SMTPActionParam> : ActionPreset<SMTPActionParam, 2>
{
};
template <>
struct kv::rec::RecordHooks<RecordActionParam> : ActionPreset<RecordActionParam, 4>
{
};

KV_RECORD_IMPL(AlarmActionParam, KV_AlarmActionParam_FIELDS)
KV_RECORD_IMPL(IOAlarmOutActionParam, KV_IOAlarmOutActionParam_FIELDS)
KV_RECORD_IMPL(SMTPActionParam, KV_SMTPActionParam_FIELDS)
KV_RECORD_IMPL(RecordActionParam, KV_RecordActionParam_FIELDS)
KV_RECORD_IMPL(PTZActionParam, KV_PTZActionParam_FIELDS)
KV_RECORD_IMPL(AlarmOutAction, KV_AlarmOutAction_FIELDS)
KV_RECORD_IMPL(AlarmRecordAction, KV_AlarmRecordAction_FIELDS)
