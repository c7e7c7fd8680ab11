#pragma once
// Registration of the records of the network services area (see
// DomainRegistration.h).

#include <vector>

#include "DomainRegistration.h"

// The 51 records that travel on their own, then the two that travel only
// inside others (SignalQuality and IpRangeInfo).
void registerNetworkDomains(std::vector<DomainRegistration>& out);
