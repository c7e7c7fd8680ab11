#pragma once
// The web server's port (the low 16 bits of what is read).

#include "RecordDecl.h"

#define KV_EtWebServerPort_FIELDS(F) \
    F(uint16_t, WebServerPort)

KV_RECORD(EtWebServerPort, BaseDomain, 1052, KV_EtWebServerPort_FIELDS)
