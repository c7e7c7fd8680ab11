#pragma once
// The session id handed out at login (element "SessionId").

#include "RecordDecl.h"

#define KV_EtSessionId_FIELDS(F) F(int32_t, SessionId)

KV_RECORD(EtSessionId, BaseDomain, 1023, KV_EtSessionId_FIELDS)
