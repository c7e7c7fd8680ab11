#pragma once
// What a recorder's disk storage offers for RAID: support, the levels offered
// (a value list "RaidLevelList" of "RaidLevel" items), global disks, the
// maximum number of arrays, disk sleep and automatic rebuild.

#include <vector>

#include "RecordDecl.h"

#define KV_RaidAbility_FIELDS(F)                                    \
    F(bool, SupportRaid)                                            \
    F(std::vector<int32_t>, RaidLevelList, kv::itemTag("RaidLevel")) \
    F(bool, SupportGlobalDisk)                                      \
    F(int32_t, MaxRaidNumber)                                       \
    F(bool, SupportDiskSleep)                                       \
    F(bool, AutoRebuild)

KV_RECORD(RaidAbility, BaseDomain, 5102, KV_RaidAbility_FIELDS)
