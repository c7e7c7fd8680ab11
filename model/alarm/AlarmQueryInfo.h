#pragma once
// The condition of an alarm query: the general search condition (child
// "QueryInfo", written first; a missing child keeps it) and alarm attributes.
// "SourceId" is a text here.

#include "QueryInfo.h"
#include "RecordDecl.h"

#define KV_AlarmQueryInfo_FIELDS(F) \
    F(QueryInfo, QueryInfo)         \
    F(std::string, DeviceId)        \
    F(std::string, DeviceIP)        \
    F(std::string, SourceId)        \
    F(std::string, SourceName)      \
    F(int32_t, MajorType)           \
    F(int32_t, MinorType)

KV_RECORD(AlarmQueryInfo, BaseDomain, 1115, KV_AlarmQueryInfo_FIELDS)
