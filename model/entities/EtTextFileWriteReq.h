#pragma once
// A request to write a text file on the device: its name and its content
// (one attribute; the text ends at its first NUL).

#include "RecordDecl.h"

#define KV_EtTextFileWriteReq_FIELDS(F) \
    F(std::string, FileName)            \
    F(std::string, FileData)

KV_RECORD(EtTextFileWriteReq, BaseDomain, 1035, KV_EtTextFileWriteReq_FIELDS)
