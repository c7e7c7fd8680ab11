// The entity records of the search and session roads: EtResult,
// EtSessionId, EtAdapterType and EtIPProtoVer (EtPTZOperation has a file of
// its own).

#include "EtAdapterType.h"
#include "EtIPProtoVer.h"
#include "EtResult.h"
#include "EtSessionId.h"
#include "RecordImpl.h"

KV_RECORD_IMPL(EtResult, KV_EtResult_FIELDS)
KV_RECORD_IMPL(EtSessionId, KV_EtSessionId_FIELDS)
KV_RECORD_IMPL(EtAdapterType, KV_EtAdapterType_FIELDS)
KV_RECORD_IMPL(EtIPProtoVer, KV_EtIPProtoVer_FIELDS)
