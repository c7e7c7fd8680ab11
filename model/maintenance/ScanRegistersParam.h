#pragma once
// A scanner whose data a device overlays on video: as CashRegistersParam,
// with a display number in place of language and model.

#include "ExternInterface.h"
#include "RecordDecl.h"

#define KV_ScanRegistersParam_FIELDS(F)                                  \
    F(bool, EnableFlag)                                                  \
    F(int32_t, OSDTopX)                                                  \
    F(int32_t, OSDTopY)                                                  \
    F(int32_t, DisplayNum)                                               \
    F(std::vector<int32_t>, OSDCameraList, kv::itemTag("OSDCamera"))     \
    F(ExternInterface, ExternInterface)

KV_RECORD(ScanRegistersParam, BaseDomain, 303, KV_ScanRegistersParam_FIELDS)
