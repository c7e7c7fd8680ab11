// Disk, text file and log entities: disk load and format requests, text file
// reads and writes, log queries and the system log collection.

#include "EtDiskFormatExReq.h"
#include "EtDiskLoadReq.h"
#include "EtLogReq.h"
#include "EtSystemLogCollect.h"
#include "EtTextFileData.h"
#include "EtTextFileReadReq.h"
#include "EtTextFileWriteReq.h"
#include "RecordImpl.h"

KV_RECORD_IMPL(EtDiskLoadReq, KV_EtDiskLoadReq_FIELDS)
KV_RECORD_IMPL(EtDiskFormatExReq, KV_EtDiskFormatExReq_FIELDS)
KV_RECORD_IMPL(EtTextFileReadReq, KV_EtTextFileReadReq_FIELDS)
KV_RECORD_IMPL(EtTextFileWriteReq, KV_EtTextFileWriteReq_FIELDS)
KV_RECORD_IMPL(EtTextFileData, KV_EtTextFileData_FIELDS)
KV_RECORD_IMPL(EtLogReq, KV_EtLogReq_FIELDS)
KV_RECORD_IMPL(EtSystemLogCollect, KV_EtSystemLogCollect_FIELDS)
