// PPPoE and DDNS: PPPoEParam, DDNSParam, DDNSProvider, DDNSInfo,
// KorvelDDNSParam and KorvelDDNSAbility.

#include "DDNSInfo.h"
#include "DDNSParam.h"
#include "DDNSProvider.h"
#include "KorvelDDNSAbility.h"
#include "KorvelDDNSParam.h"
#include "PPPoEParam.h"
#include "RecordImpl.h"

// DDNSProvider alone passes kv::strictReadWrite, so a missing attribute ends its read; DDNSParam
// starts its provider id at -1 but reads a missing one as 0.
KV_RECORD_IMPL(PPPoEParam, KV_PPPoEParam_FIELDS)
KV_RECORD_IMPL(DDNSParam, KV_DDNSParam_FIELDS)
KV_RECORD_IMPL(DDNSProvider, KV_DDNSProvider_FIELDS, kv::strictReadWrite)
KV_RECORD_IMPL(DDNSInfo, KV_DDNSInfo_FIELDS)
KV_RECORD_IMPL(KorvelDDNSParam, KV_KorvelDDNSParam_FIELDS)
KV_RECORD_IMPL(KorvelDDNSAbility, KV_KorvelDDNSAbility_FIELDS)
