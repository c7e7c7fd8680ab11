#pragma once
// The catalogue of protocols that a device offers (child "ProtocolTypeList";
// a missing child empties it).

#include "ProtocolType.h"
#include "RecordDecl.h"

#define KV_ProtocolConfigAbility_FIELDS(F) F(std::vector<ProtocolType>, ProtocolTypeList)

KV_RECORD(ProtocolConfigAbility, BaseDomain, 229, KV_ProtocolConfigAbility_FIELDS)
