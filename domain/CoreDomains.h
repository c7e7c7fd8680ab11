#pragma once
// Registration of the core records of domain/ (see DomainRegistration.h).

#include <vector>

#include "DomainRegistration.h"

// Appends one entry per line of the type table in the area Core: BaseDomain,
// InetAddr, HostNetwork, DeviceAccessParam, DeviceSummaryInfo, DeviceInfoEx,
// User, UserParam, DeviceId, ChannelInfo, Response, ChannelId, NetId,
// CameraDevice, DeviceBaseInfo, Version, EtResult, EtPTZOperation,
// EtSessionId, EtAdapterType, EtIPProtoVer, and the nested-only, mapper-less
// ComData, DataBuffer, EtCOMWriteData and EtFileDataPack.
void registerCoreDomains(std::vector<DomainRegistration>& out);
