#pragma once
// Registration of the records of the PTZ and fisheye area (see
// DomainRegistration.h).

#include <vector>

#include "DomainRegistration.h"

void registerPtzDomains(std::vector<DomainRegistration>& out);
