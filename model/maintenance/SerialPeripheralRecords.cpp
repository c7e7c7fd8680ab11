// Serial peripherals with on-screen overlay: CashRegistersParam and
// ScanRegistersParam.

#include "CashRegistersParam.h"
#include "RecordImpl.h"
#include "ScanRegistersParam.h"

KV_RECORD_IMPL(CashRegistersParam, KV_CashRegistersParam_FIELDS)
KV_RECORD_IMPL(ScanRegistersParam, KV_ScanRegistersParam_FIELDS)
