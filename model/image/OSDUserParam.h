#pragma once
// The on-screen display of one camera: its global settings and its canvases.

#include "CanvasProper.h"
#include "OSDGlobalParam.h"
#include "RecordDecl.h"

#define KV_OSDUserParam_FIELDS(F)       \
    F(int32_t, CameraId)                \
    F(OSDGlobalParam, OSDGlobalParam)   \
    F(std::vector<CanvasProper>, CanvasProperList)

KV_RECORD(OSDUserParam, BaseDomain, 5072, KV_OSDUserParam_FIELDS)
