#pragma once
// The last PTZ state of a device: the operation id and the operation's
// parameters (child "PTZOperationInfo").
//
// Strict: a missing "PTZOperateID" prints
// "EtPTZLastStateConfigXml::parseDomainXmlNode get PTZOperateID failed \n" and
// fails the read; a missing child fails it without a message; a child that
// does not read leaves the parameters as they were. A write fails when the
// child cannot be written. The element keeps its "Et"; list items are
// "PTZLastStateConfig", and lists decode under "EtPTZLastStateConfigList".

#include "PTZOperationInfo.h"
#include "RecordDecl.h"

#define KV_EtPTZLastStateConfig_FIELDS(F) \
    F(int32_t, PTZOperateID)              \
    F(PTZOperationInfo, PTZOperationInfo, kv::failIfMissing)

KV_RECORD(EtPTZLastStateConfig, BaseDomain, 4600, KV_EtPTZLastStateConfig_FIELDS, kv::element("EtPTZLastStateConfig"))
