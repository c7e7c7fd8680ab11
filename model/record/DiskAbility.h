#pragma once
// The storage ability of a device: file systems, disk attributes, disk
// partitions, the RAID ability and a record ability. The RAID ability is
// reset to its defaults when its child is missing. The record ability is no
// field: every constructor builds it empty, and nothing fills, writes or reads
// it. Also the child "DiskAbility" of the hardware information.

#include <vector>

#include "DiskAttributeEx.h"
#include "DiskSummaryInfo.h"
#include "FileSystem.h"
#include "RaidAbility.h"
#include "RecordAbility.h"
#include "RecordDecl.h"

#define KV_DiskAbility_FIELDS(F)                                         \
    F(std::vector<FileSystem>, FileSystemList)                           \
    F(std::vector<DiskAttributeEx>, DiskAttributeExList)                 \
    F(std::vector<DiskSummaryInfo>, DiskSummaryInfoList)                 \
    F(RaidAbility, RaidAbility, kv::resetIfMissing, kv::storeOnFailure)

KV_RECORD_BEGIN(DiskAbility, BaseDomain, 5086, KV_DiskAbility_FIELDS)
private:
    RecordAbility m_RecordAbility;
KV_RECORD_END(DiskAbility)
