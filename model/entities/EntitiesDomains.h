#pragma once
// Registration of the protocol entity records (see DomainRegistration.h).
// The entity records of the search and session roads (EtResult, EtSessionId,
// EtAdapterType, EtIPProtoVer, EtPTZOperation, EtFileDataPack,
// EtCOMWriteData) are core records, listed by registerCoreDomains.

#include <vector>

#include "DomainRegistration.h"

// Every entity record of this folder, in type-id order. Those written under
// names that a received body gives to core or model records (EtDeviceSummaryInfo,
// EtHostNetwork, EtImageFormat, EtRecordPolicy, EtScheduleTime,
// EtRecordTimeSegment, EtRecordState) keep their rows all the same.
void registerEntitiesDomains(std::vector<DomainRegistration>& out);
