#pragma once
// Registration of the records of the image, on-screen display, privacy mask
// and audio area (see DomainRegistration.h).

#include <vector>

#include "DomainRegistration.h"

void registerImageDomains(std::vector<DomainRegistration>& out);
