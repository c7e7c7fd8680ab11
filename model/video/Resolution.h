#pragma once
// A resolution's number and name.

#include "RecordDecl.h"

#define KV_Resolution_FIELDS(F)    \
    F(int32_t, ResolutionId)       \
    F(std::string, ResolutionName)

KV_RECORD(Resolution, BaseDomain, 290, KV_Resolution_FIELDS)
