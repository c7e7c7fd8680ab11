#pragma once
// Registration of the records of the device information and capability area
// (see DomainRegistration.h).

#include <vector>

#include "DomainRegistration.h"

void registerDeviceDomains(std::vector<DomainRegistration>& out);
