#pragma once
// The north position of a PTZ unit. Its lists are created under
// "PTZNorthV2List" and written as "PTZNorthList".

#include "RecordDecl.h"

#define KV_PTZNorth_FIELDS(F) F(int32_t, NorthPos)

KV_RECORD(PTZNorth, BaseDomain, 242, KV_PTZNorth_FIELDS)
