#pragma once
// Registration of the records of the users, security and management-server
// registration area (see DomainRegistration.h).

#include <vector>

#include "DomainRegistration.h"

// The 29 records of the area; every one travels on its own.
void registerUsersDomains(std::vector<DomainRegistration>& out);
