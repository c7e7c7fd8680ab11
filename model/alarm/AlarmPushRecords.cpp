// Alarm push: AlarmPushSwitchParam, AlarmPushServerAddress, AlarmPushParam and
// AppTokenList. All read silently. The push token "ChannelID" is masked in
// message traces like the other secrets (see protocol/TraceText.h).

#include "AlarmPushParam.h"
#include "AlarmPushServerAddress.h"
#include "AlarmPushSwitchParam.h"
#include "AppTokenList.h"
#include "RecordImpl.h"

KV_RECORD_IMPL(AlarmPushSwitchParam, KV_AlarmPushSwitchParam_FIELDS)
KV_RECORD_IMPL(AlarmPushServerAddress, KV_AlarmPushServerAddress_FIELDS)
KV_RECORD_IMPL(AlarmPushParam, KV_AlarmPushParam_FIELDS, kv::order("ChannelID", "SystemType"))
KV_RECORD_IMPL(AppTokenList, KV_AppTokenList_FIELDS)
