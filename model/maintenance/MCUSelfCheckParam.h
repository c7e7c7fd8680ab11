#pragma once
// The settings of a self-check: pan-tilt check, temperature check and UART,
// each a child element named after its record; a missing child leaves its
// member as it was.

#include "PTCheckParam.h"
#include "RecordDecl.h"
#include "TemperatureCheckParam.h"
#include "UARTParam.h"

#define KV_MCUSelfCheckParam_FIELDS(F)              \
    F(PTCheckParam, PTCheckParam)                   \
    F(TemperatureCheckParam, TemperatureCheckParam) \
    F(UARTParam, UARTParam)

KV_RECORD(MCUSelfCheckParam, BaseDomain, 180, KV_MCUSelfCheckParam_FIELDS)
