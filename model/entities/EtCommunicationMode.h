/*
 * Record 1065, which holds a communication mode as one int, Mode.
 */
#pragma once
// A communication mode.

#include "RecordDecl.h"

#define KV_EtCommunicationMode_FIELDS(F) \
    F(int32_t, Mode)

KV_RECORD(EtCommunicationMode, BaseDomain, 1065, KV_EtCommunicationMode_FIELDS)
