#pragma once
// Whether the PTZ unit has a light.

#include "RecordDecl.h"

#define KV_LightParam_FIELDS(F) F(bool, Enable)

KV_RECORD(LightParam, BaseDomain, 418, KV_LightParam_FIELDS)
