// One entry per line of the type table in the area Entities (AreaRegistration.h).
#define KV_AREA_Entities
#include "entities_headers.inc"
#include "AreaRegistration.h"

void registerEntitiesDomains(std::vector<DomainRegistration>& out)
{
#include "DomainTypeTable.inc"
}
KV_AREA_CHECK_DECLARED_RECORDS();
