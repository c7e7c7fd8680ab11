// Intercom, audio processing, loudhailer and tone arm: ToneArmParam,
// LoudhailerParam, InterPhoneRequestInfo, AudioInterphoneConfigure,
// AudioProcessAbility, AudioProcessInfo and AudioProcessParam.

#include "AudioInterphoneConfigure.h"
#include "AudioProcessAbility.h"
#include "AudioProcessInfo.h"
#include "AudioProcessParam.h"
#include "InterPhoneRequestInfo.h"
#include "LoudhailerParam.h"
#include "RecordImpl.h"
#include "ToneArmParam.h"

// Each line builds one record's implementation from its field list, with no record-level option.
// Special handling comes only from the field lists: AudioProcessAbility fails without SupportFlag,
// and AudioInterphoneConfigure reports a missing DoubleAudioFlag. AudioProcessInfo nests a list of
// AudioProcessParam.
KV_RECORD_IMPL(ToneArmParam, KV_ToneArmParam_FIELDS)
KV_RECORD_IMPL(LoudhailerParam, KV_LoudhailerParam_FIELDS)
KV_RECORD_IMPL(InterPhoneRequestInfo, KV_InterPhoneRequestInfo_FIELDS)
KV_RECORD_IMPL(AudioInterphoneConfigure, KV_AudioInterphoneConfigure_FIELDS)
KV_RECORD_IMPL(AudioProcessAbility, KV_AudioProcessAbility_FIELDS)
KV_RECORD_IMPL(AudioProcessParam, KV_AudioProcessParam_FIELDS)
KV_RECORD_IMPL(AudioProcessInfo, KV_AudioProcessInfo_FIELDS)
