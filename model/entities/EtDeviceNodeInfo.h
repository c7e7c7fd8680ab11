#pragma once
// One configuration node of a device: domain name, node and version. Items
// of EtDeviceNodeFile's "DeviceNodeInfoList".

#include "RecordDecl.h"

#define KV_EtDeviceNodeInfo_FIELDS(F) \
    F(std::string, DomainName)        \
    F(std::string, DomainNode)        \
    F(int32_t, DomainVer)

KV_RECORD(EtDeviceNodeInfo, BaseDomain, 1122, KV_EtDeviceNodeInfo_FIELDS)
