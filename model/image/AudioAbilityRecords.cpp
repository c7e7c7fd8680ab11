// Audio abilities: AudioAbility, AudioExAbility, AudioInTypeAbility and
// AudioOutTypeAbility. All read silently.

#include "AudioAbility.h"
#include "AudioExAbility.h"
#include "AudioInTypeAbility.h"
#include "AudioOutTypeAbility.h"
#include "RecordImpl.h"

KV_RECORD_IMPL(AudioAbility, KV_AudioAbility_FIELDS)
KV_RECORD_IMPL(AudioExAbility, KV_AudioExAbility_FIELDS)
KV_RECORD_IMPL(AudioInTypeAbility, KV_AudioInTypeAbility_FIELDS)
KV_RECORD_IMPL(AudioOutTypeAbility, KV_AudioOutTypeAbility_FIELDS)
