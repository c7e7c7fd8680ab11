#pragma once
// Whether a device supports audio processing. "SupportFlag" is required: a
// record without it fails to read, with
// "AudioProcessAbilityXml::parseDomainXmlNode get SupportFlag failed \n".

#include "RecordDecl.h"

#define KV_AudioProcessAbility_FIELDS(F) \
    F(bool, SupportFlag, kv::strict)

KV_RECORD(AudioProcessAbility, BaseDomain, 1911, KV_AudioProcessAbility_FIELDS)
