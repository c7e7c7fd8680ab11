// One entry per line of the type table in the area Device (AreaRegistration.h).
#define KV_AREA_Device
#include "device_headers.inc"
#include "AreaRegistration.h"

void registerDeviceDomains(std::vector<DomainRegistration>& out)
{
#include "DomainTypeTable.inc"
}
KV_AREA_CHECK_DECLARED_RECORDS();
