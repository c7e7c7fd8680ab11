#pragma once
// The kind of a system reboot. Reading is strict: a missing attribute prints
// "SystemRebootTypeXml::parseDomainXmlNode get <name> failed \n" and fails the
// read (fields read before it stay stored).

#include "RecordDecl.h"

#define KV_SystemRebootType_FIELDS(F) \
    F(int32_t, MessageType)           \
    F(int32_t, RebootType)

KV_RECORD(SystemRebootType, BaseDomain, 5332, KV_SystemRebootType_FIELDS)
