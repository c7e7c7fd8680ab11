#include "DeviceDomains.h"

#include "CameraInfo.h"
#include "CpuStatistic.h"
#include "DeviceWorkState.h"
#include "KVAttributeList.h"
#include "MemStatistic.h"

void registerDeviceDomains(std::vector<DomainRegistration>& out)
{
    // In type-id order.
    appendDomainRegistrations<CameraInfo, CpuStatistic, DeviceWorkState, MemStatistic>(out);
    // Nested only: no row of the type table.
    appendDomainRegistrations<KVAttributeList>(out);
}
