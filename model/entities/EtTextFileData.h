#pragma once
// The content of a text file (one attribute; the text ends at its first NUL).

#include "RecordDecl.h"

#define KV_EtTextFileData_FIELDS(F) F(std::string, FileData)

KV_RECORD(EtTextFileData, BaseDomain, 1033, KV_EtTextFileData_FIELDS)
