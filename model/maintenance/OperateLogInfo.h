#pragma once
// One operation log entry. Reading is strict: a missing attribute prints
// "OperateLogInfoXml::parseDomainXmlNode get <name> failed \n" and fails the
// read (OperateType stays stored when only OperateInfo is missing).

#include "RecordDecl.h"

#define KV_OperateLogInfo_FIELDS(F) \
    F(int32_t, OperateType)         \
    F(std::string, OperateInfo)

KV_RECORD(OperateLogInfo, BaseDomain, 5260, KV_OperateLogInfo_FIELDS)
