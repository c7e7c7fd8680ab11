#pragma once
// Registration of the records of the video stream and encoding area (see
// DomainRegistration.h).

#include <vector>

#include "DomainRegistration.h"

void registerVideoDomains(std::vector<DomainRegistration>& out);
