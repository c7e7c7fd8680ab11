#pragma once
// The interface capabilities of a device: the number of interfaces as the
// device states it and one entry per interface under "NetworkCardAbilityList"
// (the two are not checked against each other; a missing list empties it).
// Also nested by the hardware information records.

#include "RecordDecl.h"
#include "NetworkCardAbility.h"

#define KV_NetworkAbility_FIELDS(F)                            \
    F(int32_t, NetworkCardNum)                                 \
    F(std::vector<NetworkCardAbility>, NetworkCardAbilityList)

KV_RECORD(NetworkAbility, BaseDomain, 199, KV_NetworkAbility_FIELDS)
