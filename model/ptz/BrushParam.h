#pragma once
// Whether the PTZ unit has a brush (wiper).

#include "RecordDecl.h"

#define KV_BrushParam_FIELDS(F) F(bool, Enable)

KV_RECORD(BrushParam, BaseDomain, 417, KV_BrushParam_FIELDS)
