#pragma once
// A system command text for the device. Carried, never run here.

#include "RecordDecl.h"

#define KV_EtSystemReq_FIELDS(F)  \
    F(std::string, SystemCommand)

KV_RECORD(EtSystemReq, BaseDomain, 1031, KV_EtSystemReq_FIELDS)
