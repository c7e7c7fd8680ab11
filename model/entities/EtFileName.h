#pragma once
// A file name (element and attribute "FileName").

#include "RecordDecl.h"

#define KV_EtFileName_FIELDS(F) F(std::string, FileName)

KV_RECORD(EtFileName, BaseDomain, 1082, KV_EtFileName_FIELDS)
