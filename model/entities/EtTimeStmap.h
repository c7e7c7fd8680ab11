#pragma once
// A time stamp (class, element and attribute spelt "TimeStmap").

#include "RecordDecl.h"

#define KV_EtTimeStmap_FIELDS(F) F(int32_t, TimeStmap)

KV_RECORD(EtTimeStmap, BaseDomain, 1011, KV_EtTimeStmap_FIELDS)
