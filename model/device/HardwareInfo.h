#pragma once
// What hardware a device has, as 22 child elements, each a record or a list
// of records of another area: GPIO alarm inputs and outputs, LEDs, PIR and
// ABF lines, RS232 and RS485 ports, the internal PTZ (child "PTZParam"), the
// virtual UARTs with their virtual alarm input and output, the virtual and
// fisheye PTZ, the motor origin checks, the PTZ control devices, the audio
// intercom and audio input and output types, and the disk and network
// abilities. The seven GPIO lists share the item tag "GPIOSignalConfigItem"
// and the two serial lists "COMConfigItem". A missing list reads as none; a
// missing single child keeps its value.

#include <vector>

#include "AudioInTypeAbility.h"
#include "AudioInterphoneConfigure.h"
#include "AudioOutTypeAbility.h"
#include "COMConfigItem.h"
#include "DiskAbility.h"
#include "FisheyePTZParam.h"
#include "GPIOSignalConfigItem.h"
#include "InternalPTZParam.h"
#include "NetworkAbility.h"
#include "PTZControlDeviceItem.h"
#include "PTZControlDeviceParam.h"
#include "RecordDecl.h"
#include "VirtualGPIOSignalItem.h"
#include "VirtualPTZParam.h"
#include "VirtualUARTItem.h"

#define KV_HardwareInfo_FIELDS(F)                                   \
    F(std::vector<GPIOSignalConfigItem>, GPIOAlarmInList)           \
    F(std::vector<GPIOSignalConfigItem>, GPIOAlarmOutList)          \
    F(std::vector<GPIOSignalConfigItem>, GPIOLEDList)               \
    F(std::vector<GPIOSignalConfigItem>, PIRAlarmList)              \
    F(std::vector<GPIOSignalConfigItem>, GPIOABFList)               \
    F(std::vector<COMConfigItem>, RS232List)                        \
    F(std::vector<COMConfigItem>, RS485List)                        \
    F(InternalPTZParam, PTZParam)                                   \
    F(std::vector<VirtualUARTItem>, VirtualUARTList)                \
    F(VirtualGPIOSignalItem, VirtualAlarmIn)                        \
    F(VirtualGPIOSignalItem, VirtualAlarmOut)                       \
    F(VirtualPTZParam, VirtualPTZ)                                  \
    F(FisheyePTZParam, FisheyePTZ)                                  \
    F(std::vector<GPIOSignalConfigItem>, GPIOHMotorOriginCheckList) \
    F(std::vector<GPIOSignalConfigItem>, GPIOVMotorOriginCheckList) \
    F(std::vector<PTZControlDeviceItem>, PTZControlDeviceList)      \
    F(PTZControlDeviceParam, PTZControlDeviceParam)                 \
    F(AudioInterphoneConfigure, AudioInterphoneConfigure)           \
    F(AudioInTypeAbility, AudioInTypeAbility)                       \
    F(AudioOutTypeAbility, AudioOutTypeAbility)                     \
    F(DiskAbility, DiskAbility)                                     \
    F(NetworkAbility, NetworkAbility)

KV_RECORD(HardwareInfo, BaseDomain, 1800, KV_HardwareInfo_FIELDS)
