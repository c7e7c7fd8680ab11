#pragma once
// One extension interface: its type and the RS485 port behind it (child
// "RS485Device"; a missing child leaves the port as it was). Nested as the
// child "ExternInterface" by the cash-register, scanner and PTZ keyboard
// records.

#include "RS485Device.h"
#include "RecordDecl.h"

#define KV_ExternInterface_FIELDS(F) \
    F(int32_t, InterfaceType)        \
    F(RS485Device, RS485Device)

KV_RECORD(ExternInterface, BaseDomain, 131, KV_ExternInterface_FIELDS)
