#pragma once
// One name/value pair of extra registration settings.

#include "RecordDecl.h"

#define KV_CMSExternConfigParamV2_FIELDS(F) \
    F(std::string, ExternConfigName)        \
    F(std::string, ExternConfigValue)

KV_RECORD(CMSExternConfigParamV2, BaseDomain, 72, KV_CMSExternConfigParamV2_FIELDS)
