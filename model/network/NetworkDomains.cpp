// One entry per line of the type table in the area Network (AreaRegistration.h).
#define KV_AREA_Network
#include "network_headers.inc"
#include "AreaRegistration.h"

void registerNetworkDomains(std::vector<DomainRegistration>& out)
{
#include "DomainTypeTable.inc"
}
KV_AREA_CHECK_DECLARED_RECORDS();
