#pragma once
// A device's port mapping: switch, mode and the mappings under
// "PortMappingList". Read strictly: the list is required, and a mapping that
// fails fails the whole record and keeps the list held.

#include "RecordDecl.h"
#include "PortMapping.h"

#define KV_DevicePortMappingParam_FIELDS(F)                                               \
    F(bool, EnableFlag)                                                                   \
    F(int32_t, MapMode, kv::def(1))                                                       \
    F(std::vector<PortMapping>, PortMappingList, kv::failIfMissing, kv::propagateFailure)

KV_RECORD(DevicePortMappingParam, BaseDomain, 1918, KV_DevicePortMappingParam_FIELDS)
