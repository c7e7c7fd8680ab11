// One entry per line of the type table in the area Maintenance (AreaRegistration.h).
#define KV_AREA_Maintenance
#include "maintenance_headers.inc"
#include "AreaRegistration.h"

void registerMaintenanceDomains(std::vector<DomainRegistration>& out)
{
#include "DomainTypeTable.inc"
}
KV_AREA_CHECK_DECLARED_RECORDS();
