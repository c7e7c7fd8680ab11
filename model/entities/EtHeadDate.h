#pragma once
// A head date as text.

#include "RecordDecl.h"

#define KV_EtHeadDate_FIELDS(F) F(std::string, HeadDate)

KV_RECORD(EtHeadDate, BaseDomain, 1051, KV_EtHeadDate_FIELDS)
