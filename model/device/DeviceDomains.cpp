#include "DeviceDomains.h"

#include "KVAttributeList.h"

void registerDeviceDomains(std::vector<DomainRegistration>& out)
{
    appendDomainRegistrations<KVAttributeList>(out);
}
