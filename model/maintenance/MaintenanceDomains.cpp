#include "MaintenanceDomains.h"

#include "COMConfigItem.h"
#include "CashRegistersParam.h"
#include "DeviceDateTime.h"
#include "DeviceResetCommandInfo.h"
#include "DeviceTime.h"
#include "DeviceTimeSyncParam.h"
#include "ExternComInfo.h"
#include "ExternInterface.h"
#include "ExternUARTAbility.h"
#include "FileAttribute.h"
#include "GPIOSignalConfigItem.h"
#include "LogInfo.h"
#include "LogQueryInfo.h"
#include "LogQueryResult.h"
#include "LogRequestParam.h"
#include "MCUSelfCheckParam.h"
#include "NVRTimeRebootParam.h"
#include "OperateLogInfo.h"
#include "RS232DeviceInfo.h"
#include "RS232Param.h"
#include "RS485Device.h"
#include "RS485DeviceInfo.h"
#include "RS485Info.h"
#include "RebootTime.h"
#include "RebootWeekTime.h"
#include "ScanRegistersParam.h"
#include "ScheduleTime.h"
#include "ScheduleTimeParam.h"
#include "ScheduleTimeSegment.h"
#include "ScheduleWeek.h"
#include "SystemRebootType.h"
#include "TimeOut.h"
#include "TimeRebootParam.h"
#include "TimeStruct.h"
#include "TimeZoneAbility.h"
#include "TimeZoneParam.h"
#include "TimeZoneType.h"
#include "UARTParam.h"
#include "UpdateParam.h"
#include "UpdateSoftware.h"
#include "UpdateSoftwareDeviceInfo.h"
#include "VirtualGPIOSignalItem.h"
#include "VirtualUARTItem.h"

void registerMaintenanceDomains(std::vector<DomainRegistration>& out)
{
    // In type-id order.
    appendDomainRegistrations<CashRegistersParam, DeviceDateTime, DeviceResetCommandInfo,
                              ExternInterface, LogInfo, LogRequestParam, MCUSelfCheckParam,
                              RebootTime, RS232DeviceInfo, RS232Param, RS485Device,
                              RS485DeviceInfo, RS485Info, ScanRegistersParam, ScheduleWeek,
                              ScheduleTimeParam, ScheduleTimeSegment, TimeRebootParam, TimeStruct,
                              TimeZoneAbility, TimeZoneParam, TimeZoneType, UARTParam, UpdateParam,
                              ScheduleTime, DeviceTime, LogQueryInfo, LogQueryResult, TimeOut,
                              ExternUARTAbility, NVRTimeRebootParam, DeviceTimeSyncParam,
                              UpdateSoftwareDeviceInfo, FileAttribute, UpdateSoftware,
                              OperateLogInfo, SystemRebootType>(out);
    // Nested only: no row of the type table.
    appendDomainRegistrations<GPIOSignalConfigItem, COMConfigItem, VirtualUARTItem,
                              VirtualGPIOSignalItem, ExternComInfo, RebootWeekTime>(out);
}
