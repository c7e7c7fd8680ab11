#include "PtzDomains.h"

#include "PTCheckParam.h"
#include "PTZPointParam.h"
#include "TemperatureCheckParam.h"

void registerPtzDomains(std::vector<DomainRegistration>& out)
{
    appendDomainRegistrations<PTCheckParam, PTZPointParam, TemperatureCheckParam>(out);
}
