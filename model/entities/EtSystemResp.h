#pragma once
// The device's response text to a system command.

#include "RecordDecl.h"

#define KV_EtSystemResp_FIELDS(F) \
    F(std::string, Response)

KV_RECORD(EtSystemResp, BaseDomain, 1032, KV_EtSystemResp_FIELDS)
