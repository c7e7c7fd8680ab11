#include "CoreDomains.h"

#include "BaseDomainXml.h"
#include "CameraDevice.h"
#include "ChannelId.h"
#include "ChannelInfo.h"
#include "DataBuffer.h"
#include "DeviceAccessParam.h"
#include "DeviceBaseInfo.h"
#include "DeviceId.h"
#include "DeviceInfoEx.h"
#include "DeviceSummaryInfo.h"
#include "EtAdapterType.h"
#include "EtCOMWriteData.h"
#include "EtFileDataPack.h"
#include "EtIPProtoVer.h"
#include "EtPTZOperation.h"
#include "EtResult.h"
#include "EtSessionId.h"
#include "HostNetwork.h"
#include "InetAddr.h"
#include "NetId.h"
#include "Response.h"
#include "User.h"
#include "UserParam.h"
#include "Version.h"

void registerCoreDomains(std::vector<DomainRegistration>& out)
{
    appendDomainRegistrations<BaseDomain, InetAddr, HostNetwork, DeviceAccessParam,
                              DeviceSummaryInfo, DeviceInfoEx, User, UserParam, DeviceId,
                              ChannelInfo, Response, ChannelId, NetId, CameraDevice,
                              DeviceBaseInfo, Version, EtResult, EtPTZOperation, EtSessionId,
                              EtAdapterType, EtIPProtoVer, DataBuffer, ComData, EtFileDataPack,
                              EtCOMWriteData>(out);
}
