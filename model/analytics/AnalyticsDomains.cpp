#include "AnalyticsDomains.h"

#include "DetectionAreaV2.h"

// In type-id order.
void registerAnalyticsDomains(std::vector<DomainRegistration>& out)
{
    appendDomainRegistrations<DetectionAreaV2>(out);
}
