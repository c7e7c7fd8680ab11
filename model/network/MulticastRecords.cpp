// Multicast and broadcast: AVStreamMulticastAddr, MulticastParam,
// BroadcastParam and MulticastInfo.

#include "AVStreamMulticastAddr.h"
#include "BroadcastParam.h"
#include "MulticastInfo.h"
#include "MulticastParam.h"
#include "RecordImpl.h"

// Expands the record implementation for the four multicast and broadcast records, each built from
// its header's field list; none passes a further option such as kv::strictReadWrite.
KV_RECORD_IMPL(AVStreamMulticastAddr, KV_AVStreamMulticastAddr_FIELDS)
KV_RECORD_IMPL(MulticastParam, KV_MulticastParam_FIELDS)
KV_RECORD_IMPL(BroadcastParam, KV_BroadcastParam_FIELDS)
KV_RECORD_IMPL(MulticastInfo, KV_MulticastInfo_FIELDS)
