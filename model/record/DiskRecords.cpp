// Disk management: DiskParam, DiskReport, DiskId and StorageInitParam.

#include "DiskId.h"
#include "DiskParam.h"
#include "DiskReport.h"
#include "RecordImpl.h"
#include "StorageInitParam.h"

KV_RECORD_IMPL(DiskParam, KV_DiskParam_FIELDS)
KV_RECORD_IMPL(DiskReport, KV_DiskReport_FIELDS)
KV_RECORD_IMPL(DiskId, KV_DiskId_FIELDS)
KV_RECORD_IMPL(StorageInitParam, KV_StorageInitParam_FIELDS)
