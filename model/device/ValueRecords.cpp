// One-value and query records: KVString, KVBool, KVInterger, the index,
// handle, type and group records, QueryResult and ChannelName.

#include "BeginIndex.h"
#include "ChannelName.h"
#include "EndIndex.h"
#include "GroupId.h"
#include "KVBool.h"
#include "KVInterger.h"
#include "KVString.h"
#include "QueryHandle.h"
#include "QueryInfoType.h"
#include "QueryResult.h"
#include "RecordImpl.h"
#include "StartIndex.h"

// Delegates to the default constructor first, so the record gets all its default setup, including
// a Value of 0, before the given value is stored.
KVInterger::KVInterger(int32_t value) : KVInterger()
{
    // Only Value is overwritten, so KVInterger(7) is the default record with Value 7.
    m_Value = value;
}

// Each line builds a record from the same field macro its header declares it with, so a field
// added to a header list reaches both. GroupId alone here adds kv::reporting.
KV_RECORD_IMPL(KVString, KV_KVString_FIELDS)
KV_RECORD_IMPL(KVBool, KV_KVBool_FIELDS)
KV_RECORD_IMPL(KVInterger, KV_KVInterger_FIELDS)
KV_RECORD_IMPL(BeginIndex, KV_BeginIndex_FIELDS)
KV_RECORD_IMPL(EndIndex, KV_EndIndex_FIELDS)
KV_RECORD_IMPL(StartIndex, KV_StartIndex_FIELDS)
KV_RECORD_IMPL(QueryHandle, KV_QueryHandle_FIELDS)
KV_RECORD_IMPL(GroupId, KV_GroupId_FIELDS, kv::reporting)
KV_RECORD_IMPL(QueryInfoType, KV_QueryInfoType_FIELDS)
KV_RECORD_IMPL(QueryResult, KV_QueryResult_FIELDS)
KV_RECORD_IMPL(ChannelName, KV_ChannelName_FIELDS)
