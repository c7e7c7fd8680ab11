// Disk information and abilities: FileSystem, DiskAttributeEx,
// DiskSummaryInfo, DiskStatistic, FileSystemAbility and DiskAbility.

#include "DiskAbility.h"
#include "DiskAttributeEx.h"
#include "DiskStatistic.h"
#include "DiskSummaryInfo.h"
#include "FileSystem.h"
#include "FileSystemAbility.h"
#include "RecordImpl.h"

// FileSystem and DiskAttributeEx are implemented once here and serve as list items of both
// FileSystemAbility and DiskAbility, so a change to their field lists alters both records.
KV_RECORD_IMPL(FileSystem, KV_FileSystem_FIELDS)
KV_RECORD_IMPL(DiskAttributeEx, KV_DiskAttributeEx_FIELDS)
KV_RECORD_IMPL(DiskSummaryInfo, KV_DiskSummaryInfo_FIELDS)
KV_RECORD_IMPL(DiskStatistic, KV_DiskStatistic_FIELDS)
KV_RECORD_IMPL(FileSystemAbility, KV_FileSystemAbility_FIELDS)
KV_RECORD_IMPL(DiskAbility, KV_DiskAbility_FIELDS)
