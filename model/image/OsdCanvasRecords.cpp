// On-screen display canvases, global settings and the per-camera OSD:
// OSDGlobalParam, CanvasProper and OSDUserParam.

#include "CanvasProper.h"
#include "OSDGlobalParam.h"
#include "OSDUserParam.h"
#include "RecordImpl.h"

KV_RECORD_IMPL(OSDGlobalParam, KV_OSDGlobalParam_FIELDS)
KV_RECORD_IMPL(CanvasProper, KV_CanvasProper_FIELDS, kv::reporting)
KV_RECORD_IMPL(OSDUserParam, KV_OSDUserParam_FIELDS)
