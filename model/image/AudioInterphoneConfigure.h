#pragma once
// A device's intercom capability: supported, channel, double audio. Nested
// only, by the hardware information. A missing "DoubleAudioFlag" reads false
// and prints "getProperty get bDoubleAudioFlag failed \n".

#include "RecordDecl.h"

#define KV_AudioInterphoneConfigure_FIELDS(F) \
    F(bool, SupportFlag)                      \
    F(int32_t, ChannelId)                     \
    F(bool, DoubleAudioFlag, kv::reporting, kv::messageName("bDoubleAudioFlag"))

KV_RECORD(AudioInterphoneConfigure, BaseDomain, 1813, KV_AudioInterphoneConfigure_FIELDS)
