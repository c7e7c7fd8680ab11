// One entry per line of the type table in the area Analytics (AreaRegistration.h).
#define KV_AREA_Analytics
#include "analytics_headers.inc"
#include "AreaRegistration.h"

void registerAnalyticsDomains(std::vector<DomainRegistration>& out)
{
#include "DomainTypeTable.inc"
}
KV_AREA_CHECK_DECLARED_RECORDS();
