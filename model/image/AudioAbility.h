#pragma once
// The audio abilities of a device in the short form: intercom, and the codes
// of its audio input, encode and decode types, one item element per code
// ("AudioInType" items with an "AudioInType" attribute ...). A list is kept
// when its wrapper or every item of the item tag is missing; items without
// their attribute are skipped.

#include "RecordDecl.h"

#define KV_AudioAbility_FIELDS(F)                                                  \
    F(bool, InterPhoneFlag)                                                        \
    F(std::vector<int32_t>, AudioInTypeList, kv::itemTag("AudioInType"))           \
    F(std::vector<int32_t>, AudioEncodeTypeList, kv::itemTag("AudioEncodeType"))   \
    F(std::vector<int32_t>, AudioDecodeTypeList, kv::itemTag("AudioDecodeType"))

KV_RECORD(AudioAbility, BaseDomain, 31, KV_AudioAbility_FIELDS)
