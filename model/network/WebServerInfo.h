#pragma once
// The port of a device's web server, a full int.

#include "RecordDecl.h"

#define KV_WebServerInfo_FIELDS(F) \
    F(int32_t, WebServerPort)

KV_RECORD(WebServerInfo, BaseDomain, 394, KV_WebServerInfo_FIELDS)
