// One entry per line of the type table in the area Image (AreaRegistration.h).
#define KV_AREA_Image
#include "image_headers.inc"
#include "AreaRegistration.h"

void registerImageDomains(std::vector<DomainRegistration>& out)
{
#include "DomainTypeTable.inc"
}
KV_AREA_CHECK_DECLARED_RECORDS();
