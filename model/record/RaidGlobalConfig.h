/*
 * Three booleans declared once here, then expanded by KV_RECORD and, in RaidRecords.cpp, by
 * KV_RECORD_IMPL.
 */
#pragma once
// The three global RAID switches.

#include "RecordDecl.h"

#define KV_RaidGlobalConfig_FIELDS(F) \
    F(bool, GlobalDisk)               \
    F(bool, DiskSleep)                \
    F(bool, AutoRebuild)

KV_RECORD(RaidGlobalConfig, BaseDomain, 428, KV_RaidGlobalConfig_FIELDS)
