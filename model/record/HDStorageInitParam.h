#pragma once
// The three switches of the hard-disk storage set-up. Reading requires all
// three attributes: the first one missing is reported and fails the read.

#include "RecordDecl.h"

#define KV_HDStorageInitParam_FIELDS(F) \
    F(bool, SupportRaid)                \
    F(bool, DiskSleep)                  \
    F(bool, AutoRebuild)

KV_RECORD(HDStorageInitParam, BaseDomain, 425, KV_HDStorageInitParam_FIELDS)
