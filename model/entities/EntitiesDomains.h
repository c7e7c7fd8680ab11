#pragma once
// Registration of the protocol entity records (see DomainRegistration.h).
// The entity records of the search and session roads (EtResult, EtSessionId,
// EtAdapterType, EtIPProtoVer, EtPTZOperation, EtFileDataPack,
// EtCOMWriteData) are core records, listed by registerCoreDomains.

#include <vector>

#include "DomainRegistration.h"

// Every entity record of this folder, in type-id order. EtDeviceSummaryInfo,
// EtHostNetwork and EtImageFormat keep their rows: they are written under
// names that a received body turns into other records.
void registerEntitiesDomains(std::vector<DomainRegistration>& out);
