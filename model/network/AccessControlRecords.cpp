// IP filters, network privileges and 802.1x: IPFilterParam, IPAddrSegment,
// NetworkPrivilegeInfo, IpRangeInfo, NetworkPrivilegeAbility and Client8021x.

#include "Client8021x.h"
#include "IPAddrSegment.h"
#include "IPFilterParam.h"
#include "IpRangeInfo.h"
#include "NetworkPrivilegeAbility.h"
#include "NetworkPrivilegeInfo.h"
#include "RecordImpl.h"

// IpRangeInfo, NetworkPrivilegeInfo and NetworkPrivilegeAbility pass kv::strictReadWrite, so a
// missing attribute fails their read; IPFilterParam's "IPAddrList" entries use the IPAddrSegment
// implementation, and Client8021x falls back to "eth0" for a missing card name.
KV_RECORD_IMPL(IPAddrSegment, KV_IPAddrSegment_FIELDS)
KV_RECORD_IMPL(IPFilterParam, KV_IPFilterParam_FIELDS)
KV_RECORD_IMPL(IpRangeInfo, KV_IpRangeInfo_FIELDS, kv::strictReadWrite)
KV_RECORD_IMPL(NetworkPrivilegeInfo, KV_NetworkPrivilegeInfo_FIELDS, kv::strictReadWrite)
KV_RECORD_IMPL(NetworkPrivilegeAbility, KV_NetworkPrivilegeAbility_FIELDS, kv::strictReadWrite)
KV_RECORD_IMPL(Client8021x, KV_Client8021x_FIELDS)
