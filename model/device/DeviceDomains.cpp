#include "DeviceDomains.h"

#include "CameraInfo.h"
#include "KVAttributeList.h"

void registerDeviceDomains(std::vector<DomainRegistration>& out)
{
    appendDomainRegistrations<CameraInfo, KVAttributeList>(out);
}
