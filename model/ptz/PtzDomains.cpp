// One entry per line of the type table in the area Ptz (AreaRegistration.h).
#define KV_AREA_Ptz
#include "ptz_headers.inc"
#include "AreaRegistration.h"

void registerPtzDomains(std::vector<DomainRegistration>& out)
{
#include "DomainTypeTable.inc"
}
KV_AREA_CHECK_DECLARED_RECORDS();
