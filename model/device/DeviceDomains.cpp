#include "DeviceDomains.h"

#include "BeginIndex.h"
#include "CameraInfo.h"
#include "ChannelAccessParam.h"
#include "ChannelName.h"
#include "ConfigChangeFlag.h"
#include "CpuStatistic.h"
#include "DeviceConfigureInfo.h"
#include "DeviceInfo.h"
#include "DeviceMcuInfo.h"
#include "DeviceName.h"
#include "DeviceProductInfo.h"
#include "DeviceType.h"
#include "DeviceWorkState.h"
#include "EndIndex.h"
#include "GroupId.h"
#include "HardwareCapability.h"
#include "HardwareInfo.h"
#include "KVAttributeList.h"
#include "KVBool.h"
#include "KVInterger.h"
#include "KVString.h"
#include "LanguageAbility.h"
#include "LanguageId.h"
#include "LanguageType.h"
#include "MachineInfo.h"
#include "McuInfo.h"
#include "MemStatistic.h"
#include "NVRDeviceAbility.h"
#include "QueryHandle.h"
#include "QueryInfoType.h"
#include "QueryResult.h"
#include "ResponseInfo.h"
#include "SearchDeviceInfoEx.h"
#include "SoftwareCapability.h"
#include "SpecialCustom.h"
#include "StartIndex.h"
#include "UserDefineParam.h"
#include "UserDefineParamItem.h"
#include "VideoDeviceAccessParam.h"

void registerDeviceDomains(std::vector<DomainRegistration>& out)
{
    // In type-id order.
    appendDomainRegistrations<CameraInfo, ConfigChangeFlag, CpuStatistic, DeviceConfigureInfo,
                              DeviceInfo, DeviceMcuInfo, DeviceProductInfo, DeviceType,
                              DeviceWorkState, LanguageAbility, LanguageType, McuInfo, MemStatistic,
                              NVRDeviceAbility, ResponseInfo, KVString, SpecialCustom,
                              UserDefineParam, UserDefineParamItem, VideoDeviceAccessParam,
                              DeviceName, LanguageId, QueryResult, HardwareInfo, ChannelAccessParam,
                              SearchDeviceInfoEx, KVBool, KVInterger, ChannelName,
                              HardwareCapability, SoftwareCapability, QueryHandle, StartIndex,
                              EndIndex, BeginIndex, MachineInfo, QueryInfoType, GroupId>(out);
    // Nested only: no row of the type table.
    appendDomainRegistrations<KVAttributeList>(out);
}
