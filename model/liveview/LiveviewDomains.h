#pragma once
// Registration of the records of the live-view, layout, decoding and playback
// area (see DomainRegistration.h).

#include <vector>

#include "DomainRegistration.h"

// The 41 records that travel on their own, then the two that travel only
// inside the recorder's device ability (WebAbility, MonitorTypeAbility).
void registerLiveviewDomains(std::vector<DomainRegistration>& out);
