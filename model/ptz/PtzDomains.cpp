#include "PtzDomains.h"

#include "PTCheckParam.h"
#include "TemperatureCheckParam.h"

void registerPtzDomains(std::vector<DomainRegistration>& out)
{
    appendDomainRegistrations<PTCheckParam, TemperatureCheckParam>(out);
}
