#pragma once
// Registration of the records of the analytics area (see DomainRegistration.h).

#include <vector>

#include "DomainRegistration.h"

void registerAnalyticsDomains(std::vector<DomainRegistration>& out);
