// One entry per line of the type table in the area Liveview (AreaRegistration.h).
#define KV_AREA_Liveview
#include "liveview_headers.inc"
#include "AreaRegistration.h"

void registerLiveviewDomains(std::vector<DomainRegistration>& out)
{
#include "DomainTypeTable.inc"
}
KV_AREA_CHECK_DECLARED_RECORDS();
