#include "DeviceDomains.h"

#include "BeginIndex.h"
#include "CameraInfo.h"
#include "ChannelName.h"
#include "CpuStatistic.h"
#include "DeviceWorkState.h"
#include "EndIndex.h"
#include "GroupId.h"
#include "KVAttributeList.h"
#include "KVBool.h"
#include "KVInterger.h"
#include "KVString.h"
#include "MemStatistic.h"
#include "QueryHandle.h"
#include "QueryInfoType.h"
#include "QueryResult.h"
#include "StartIndex.h"

void registerDeviceDomains(std::vector<DomainRegistration>& out)
{
    // In type-id order.
    appendDomainRegistrations<CameraInfo, CpuStatistic, DeviceWorkState, MemStatistic, KVString,
                              QueryResult, KVBool, KVInterger, ChannelName, QueryHandle, StartIndex,
                              EndIndex, BeginIndex, QueryInfoType, GroupId>(out);
    // Nested only: no row of the type table.
    appendDomainRegistrations<KVAttributeList>(out);
}
