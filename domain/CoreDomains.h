#pragma once
// Registration of the core records of domain/ (see DomainRegistration.h).

#include <vector>

#include "DomainRegistration.h"

// Appends one entry per core record class: BaseDomain, InetAddr, HostNetwork,
// DeviceAccessParam, DeviceSummaryInfo, DeviceInfoEx, User, UserParam,
// DeviceId, ChannelInfo, Response, ChannelId, NetId, CameraDevice,
// DeviceBaseInfo, Version, EtResult, EtPTZOperation, EtSessionId,
// EtAdapterType, EtIPProtoVer, and the nested-only, mapper-less DataBuffer,
// ComData, EtFileDataPack and EtCOMWriteData.
void registerCoreDomains(std::vector<DomainRegistration>& out);
