// Account, security and value-list entities: EtUserName,
// EtChangePasswordReq, EtSecurity, EtStringList and EtHoldTypeList.
//
// The two value lists keep their vector when the wrapper is missing or holds
// no item of its tag, test the item tag, and drop an item without its
// attribute: the engine's value-list rules as they stand.

#include "EtChangePasswordReq.h"
#include "EtHoldTypeList.h"
#include "EtSecurity.h"
#include "EtStringList.h"
#include "EtUserName.h"
#include "RecordImpl.h"

KV_RECORD_IMPL(EtUserName, KV_EtUserName_FIELDS)
KV_RECORD_IMPL(EtSecurity, KV_EtSecurity_FIELDS)
KV_RECORD_IMPL(EtStringList, KV_EtStringList_FIELDS)
KV_RECORD_IMPL(EtChangePasswordReq, KV_EtChangePasswordReq_FIELDS)
KV_RECORD_IMPL(EtHoldTypeList, KV_EtHoldTypeList_FIELDS)
