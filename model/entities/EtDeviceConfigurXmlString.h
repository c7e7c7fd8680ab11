#pragma once
// A device configuration carried whole as one XML text in one attribute.

#include "RecordDecl.h"

#define KV_EtDeviceConfigurXmlString_FIELDS(F) \
    F(std::string, XmlString)

KV_RECORD(EtDeviceConfigurXmlString, BaseDomain, 1078, KV_EtDeviceConfigurXmlString_FIELDS)
