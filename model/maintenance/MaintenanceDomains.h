#pragma once
// Registration of the records of the time, schedule, maintenance and serial
// peripheral area (see DomainRegistration.h).

#include <vector>

#include "DomainRegistration.h"

// The 37 records that travel on their own, then the six that travel only
// inside others (RebootWeekTime, ExternComInfo and the four hardware items).
void registerMaintenanceDomains(std::vector<DomainRegistration>& out);
