// One entry per line of the type table in the area Users (AreaRegistration.h).
#define KV_AREA_Users
#include "users_headers.inc"
#include "AreaRegistration.h"

void registerUsersDomains(std::vector<DomainRegistration>& out)
{
#include "DomainTypeTable.inc"
}
KV_AREA_CHECK_DECLARED_RECORDS();
