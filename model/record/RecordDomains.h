#pragma once
// Registration of the records of the recording, storage and snapshot area
// (see DomainRegistration.h).

#include <vector>

#include "DomainRegistration.h"

void registerRecordDomains(std::vector<DomainRegistration>& out);
