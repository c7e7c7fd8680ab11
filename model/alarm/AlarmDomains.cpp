// One entry per line of the type table in the area Alarm (AreaRegistration.h).
#define KV_AREA_Alarm
#include "alarm_headers.inc"
#include "AreaRegistration.h"

void registerAlarmDomains(std::vector<DomainRegistration>& out)
{
#include "DomainTypeTable.inc"
}
KV_AREA_CHECK_DECLARED_RECORDS();
