#pragma once
// The audio abilities of a device in the full form: intercom, audio in and
// out, and whole records of its input, output, encode and decode types under
// the wrappers of the short form (a missing wrapper empties its list).

#include "AudioDecodeType.h"
#include "AudioEncodeType.h"
#include "AudioInType.h"
#include "AudioOutType.h"
#include "RecordDecl.h"

#define KV_AudioExAbility_FIELDS(F)                         \
    F(bool, InterPhoneFlag)                                 \
    F(bool, AudioInFlag)                                    \
    F(std::vector<AudioInType>, AudioInTypeList)            \
    F(bool, AudioOutFlag)                                   \
    F(std::vector<AudioOutType>, AudioOutTypeList)          \
    F(std::vector<AudioEncodeType>, AudioEncodeTypeList)    \
    F(std::vector<AudioDecodeType>, AudioDecodeTypeList)

KV_RECORD(AudioExAbility, BaseDomain, 35, KV_AudioExAbility_FIELDS)
