#pragma once
// Names the device a multicast command is meant for.

#include "RecordDecl.h"

#define KV_DeviceId_FIELDS(F) F(std::string, Id)

KV_RECORD(DeviceId, BaseDomain, 1069, KV_DeviceId_FIELDS)
