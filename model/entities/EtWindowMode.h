/*
 * Declares a record with one int field through the field-list macro below.
 */
#pragma once
// A window mode.

#include "RecordDecl.h"

#define KV_EtWindowMode_FIELDS(F) \
    F(int32_t, Mode)

KV_RECORD(EtWindowMode, BaseDomain, 1074, KV_EtWindowMode_FIELDS)
