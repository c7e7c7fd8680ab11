#pragma once
// A PTZ control keyboard: its enable flag and the extension interface it is
// attached to (child "ExternInterface", kept when missing).

#include "ExternInterface.h"
#include "RecordDecl.h"

#define KV_PTZKeyboardParam_FIELDS(F)   \
    F(bool, EnableFlag)                 \
    F(ExternInterface, ExternInterface)

KV_RECORD(PTZKeyboardParam, BaseDomain, 241, KV_PTZKeyboardParam_FIELDS)
