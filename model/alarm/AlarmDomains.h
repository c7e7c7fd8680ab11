#pragma once
// Registration of the records of the alarm area (see DomainRegistration.h).

#include <vector>

#include "DomainRegistration.h"

void registerAlarmDomains(std::vector<DomainRegistration>& out);
