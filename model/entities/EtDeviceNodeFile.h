#pragma once
// A node file: its path and its nodes (child "DeviceNodeInfoList", items
// "EtDeviceNodeInfo"; a missing child empties the list).

#include "EtDeviceNodeInfo.h"
#include "RecordDecl.h"

#define KV_EtDeviceNodeFile_FIELDS(F)                    \
    F(std::string, Path)                                 \
    F(std::vector<EtDeviceNodeInfo>, DeviceNodeInfoList)

KV_RECORD(EtDeviceNodeFile, BaseDomain, 1121, KV_EtDeviceNodeFile_FIELDS)
