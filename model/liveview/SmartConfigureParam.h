#pragma once
// One item of the recorder's smart configuration: a name and a value, both
// text. Read strictly.

#include "RecordDecl.h"

#define KV_SmartConfigureParam_FIELDS(F) \
    F(std::string, Name)                 \
    F(std::string, Value)

KV_RECORD(SmartConfigureParam, BaseDomain, 5322, KV_SmartConfigureParam_FIELDS)
