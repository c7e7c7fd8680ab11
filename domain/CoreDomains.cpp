// The core records: one entry per line of the type table in the area Core
// (AreaRegistration.h). The root type and its mapper come from the engine.
#define KV_AREA_Core
#include "BaseDomainXml.h"
#include "core_headers.inc"
#include "AreaRegistration.h"

void registerCoreDomains(std::vector<DomainRegistration>& out)
{
#include "DomainTypeTable.inc"
}
KV_AREA_CHECK_DECLARED_RECORDS();
