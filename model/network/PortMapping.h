#pragma once
// One port mapping of a device: the mapped port's name, the outside port and
// address, and whether it works. Read strictly.

#include "RecordDecl.h"

#define KV_PortMapping_FIELDS(F)                  \
    F(std::string, PortName)                      \
    F(int32_t, OutPort, kv::def(1))               \
    F(std::string, OutPortIP, kv::def("0.0.0.0")) \
    F(bool, WorkingFlag)

KV_RECORD(PortMapping, BaseDomain, 1917, KV_PortMapping_FIELDS)
