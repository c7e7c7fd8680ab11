// InetAddr and HostNetwork.

#include "HostNetwork.h"
#include "InetAddr.h"
#include "RecordImpl.h"

// Expands each record's field list from its header into the record's implementation.
KV_RECORD_IMPL(InetAddr, KV_InetAddr_FIELDS)
KV_RECORD_IMPL(HostNetwork, KV_HostNetwork_FIELDS)

bool InetAddr::operator==(const InetAddr& other) const
{
    // Compares field by field.
    return kv::rec::fieldsEqual(*this, other);
}
