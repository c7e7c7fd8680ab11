/*
 * Declares a record with one int field through the field-list macro below.
 */
#pragma once
// A sensor type.

#include "RecordDecl.h"

#define KV_EtSensorType_FIELDS(F) \
    F(int32_t, SensorType)

KV_RECORD(EtSensorType, BaseDomain, 1103, KV_EtSensorType_FIELDS)
