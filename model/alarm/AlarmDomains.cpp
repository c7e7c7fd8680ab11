#include "AlarmDomains.h"

#include "AlarmActionParam.h"
#include "AlarmExType.h"

// In type-id order.
void registerAlarmDomains(std::vector<DomainRegistration>& out)
{
    appendDomainRegistrations<AlarmExType, AlarmActionParam>(out);
}
