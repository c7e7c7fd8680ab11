#pragma once
// The answer to an intercom request: the RTP address (child "RTPAddr") and
// the audio format (child "AudioInfo"), each beside a length that is carried
// as given.

#include "AudioInfo.h"
#include "InetAddr.h"
#include "RecordDecl.h"

#define KV_EtInterPhoneResp_FIELDS(F) \
    F(InetAddr, RTPAddr)              \
    F(int32_t, RTPAddrLen)            \
    F(AudioInfo, AudioInfo)           \
    F(int32_t, AudioInfoLen)

KV_RECORD(EtInterPhoneResp, BaseDomain, 1095, KV_EtInterPhoneResp_FIELDS)
