#pragma once
// Registration of the protocol entity records (see DomainRegistration.h).

#include <vector>

#include "DomainRegistration.h"

// Every entity record of this folder, in type-id order.
void registerEntitiesDomains(std::vector<DomainRegistration>& out);
