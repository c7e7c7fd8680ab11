#pragma once
// What a client asks for when it starts an intercom call: the audio decode
// type and the data channel that carries the audio.

#include "RecordDecl.h"

#define KV_InterPhoneRequestInfo_FIELDS(F) \
    F(int32_t, DecodeType)                 \
    F(int32_t, DataChannelId)

KV_RECORD(InterPhoneRequestInfo, BaseDomain, 146, KV_InterPhoneRequestInfo_FIELDS)
