// One entry per line of the type table in the area Record (AreaRegistration.h).
#define KV_AREA_Record
#include "record_headers.inc"
#include "AreaRegistration.h"

void registerRecordDomains(std::vector<DomainRegistration>& out)
{
#include "DomainTypeTable.inc"
}
KV_AREA_CHECK_DECLARED_RECORDS();
