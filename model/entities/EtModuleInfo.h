#pragma once
// A module: its name, enable flag, module id and initialisation id.

#include "RecordDecl.h"

#define KV_EtModuleInfo_FIELDS(F) \
    F(std::string, ModuleName)    \
    F(bool, Enable)               \
    F(int32_t, ModuleID)          \
    F(int32_t, InitID)

KV_RECORD(EtModuleInfo, BaseDomain, 1124, KV_EtModuleInfo_FIELDS)
