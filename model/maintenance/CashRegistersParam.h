#pragma once
// A cash register whose data a device overlays on video: switch, overlay
// position, language and model, the cameras that show it (child
// "OSDCameraList" of "OSDCamera" elements; a missing or empty list keeps
// them) and the extension interface it is attached to (child
// "ExternInterface"; a missing child keeps it).

#include "ExternInterface.h"
#include "RecordDecl.h"

#define KV_CashRegistersParam_FIELDS(F)                                  \
    F(bool, EnableFlag)                                                  \
    F(int32_t, OSDTopX)                                                  \
    F(int32_t, OSDTopY)                                                  \
    F(int32_t, OSDLanguage)                                              \
    F(int32_t, Model)                                                    \
    F(std::vector<int32_t>, OSDCameraList, kv::itemTag("OSDCamera"))     \
    F(ExternInterface, ExternInterface)

KV_RECORD(CashRegistersParam, BaseDomain, 66, KV_CashRegistersParam_FIELDS)
