#pragma once
// An alarm output to drive: device type, output id and flag.

#include "RecordDecl.h"

#define KV_EtAlarmOut_FIELDS(F) \
    F(int32_t, AlarmDeviceType) \
    F(int32_t, AlarmOutId)      \
    F(int32_t, AlarmOutFlag)

KV_RECORD(EtAlarmOut, BaseDomain, 1055, KV_EtAlarmOut_FIELDS)
