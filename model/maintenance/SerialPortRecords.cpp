// Serial ports: RS232Param, RS232DeviceInfo, RS485Device, RS485DeviceInfo,
// RS485Info and UARTParam.

#include "RS232DeviceInfo.h"
#include "RS232Param.h"
#include "RS485Device.h"
#include "RS485DeviceInfo.h"
#include "RS485Info.h"
#include "RecordImpl.h"
#include "UARTParam.h"

// RS232DeviceInfo and RS485DeviceInfo have the same fields but stay separate types; RS485Device's
// fields also shape the "RS485Device" child that ExternInterface nests.
KV_RECORD_IMPL(RS232Param, KV_RS232Param_FIELDS)
KV_RECORD_IMPL(RS232DeviceInfo, KV_RS232DeviceInfo_FIELDS)
KV_RECORD_IMPL(RS485Device, KV_RS485Device_FIELDS)
KV_RECORD_IMPL(RS485DeviceInfo, KV_RS485DeviceInfo_FIELDS)
KV_RECORD_IMPL(RS485Info, KV_RS485Info_FIELDS)
KV_RECORD_IMPL(UARTParam, KV_UARTParam_FIELDS)
