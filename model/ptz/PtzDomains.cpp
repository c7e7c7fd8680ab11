#include "PtzDomains.h"

#include "BrushParam.h"
#include "DueNorthAbilityParam.h"
#include "FisheyeAbility.h"
#include "FisheyeDewarpMode.h"
#include "FisheyeDewarpModeParam.h"
#include "FisheyeMountAbility.h"
#include "FisheyeMountParam.h"
#include "FisheyePTZParam.h"
#include "FisheyePTZParamItem.h"
#include "FisheyePTZPreset.h"
#include "FisheyeParam.h"
#include "FisheyeRegionDewarp.h"
#include "FisheyeVideoAbility.h"
#include "FisheyeVideoLayout.h"
#include "FisheyeVideoLayoutSupport.h"
#include "GuardPosAbilityParam.h"
#include "InfraredLampAbilityParam.h"
#include "InternalPTZParam.h"
#include "LightParam.h"
#include "MagnifyPTSpeedParam.h"
#include "MaxOpticalMagnificationParam.h"
#include "PTCheckParam.h"
#include "PTSpeedTable.h"
#include "PTZAbility.h"
#include "PTZAbilityParam.h"
#include "PTZControlDeviceItem.h"
#include "PTZControlDeviceParam.h"
#include "PTZControlDeviceParamItem.h"
#include "PTZKeeper.h"
#include "PTZKeyboardParam.h"
#include "PTZNorth.h"
#include "PTZOSDParam.h"
#include "PTZOperationInfo.h"
#include "PTZParam.h"
#include "PTZParamEx.h"
#include "PTZPointParam.h"
#include "PTZPreset.h"
#include "PTZProtocol.h"
#include "PTZScan.h"
#include "PTZSpeed.h"
#include "PTZSpeedParam.h"
#include "PTZStageToSpeedParam.h"
#include "PTZTimer.h"
#include "PTZTimerTimeSegment.h"
#include "PTZTour.h"
#include "PTZTourNode.h"
#include "PTZTourPoint.h"
#include "PTZTraceCmdItem.h"
#include "PTZTrack.h"
#include "PresetPosAbilityParam.h"
#include "RegionDewarp.h"
#include "ScanAbilityParam.h"
#include "TemperatureCheckParam.h"
#include "ThreeDimensionalPositionAbilityParam.h"
#include "TiltAngleDisplayParam.h"
#include "TimerAbilityParam.h"
#include "TourAbilityParam.h"
#include "TraceAbilityParam.h"
#include "UserDefinedPTZ.h"
#include "VerticalMaxPositionParam.h"
#include "VideoRect.h"
#include "VirtualPTZParam.h"
#include "VirtualPTZParamItem.h"
#include "ZMAParam.h"

void registerPtzDomains(std::vector<DomainRegistration>& out)
{
    // In type-id order.
    appendDomainRegistrations<PTCheckParam, PTZAbility, PTZAbilityParam, PTZKeeper,
                              PTZKeyboardParam, PTZNorth, PTZOperationInfo, PTZParam, PTZParamEx,
                              PTZPointParam, PTZPreset, PTZProtocol, PTZScan, PTZSpeed,
                              PTZSpeedParam, PTZStageToSpeedParam, PTZTimer, PTZTimerTimeSegment,
                              PTZTour, PTZTourNode, PTZTourPoint, PTZTraceCmdItem, PTZTrack,
                              ScanAbilityParam, TemperatureCheckParam, TourAbilityParam,
                              TraceAbilityParam, ZMAParam, BrushParam, LightParam, UserDefinedPTZ,
                              MaxOpticalMagnificationParam, VideoRect, FisheyeDewarpMode,
                              FisheyeDewarpModeParam, FisheyeMountAbility, FisheyeMountParam,
                              FisheyePTZPreset, FisheyeRegionDewarp, FisheyeVideoAbility,
                              FisheyeVideoLayout, RegionDewarp, FisheyeAbility, FisheyeParam,
                              FisheyeVideoLayoutSupport>(out);
    // Nested only: no row of the type table.
    appendDomainRegistrations<PTZOSDParam, InternalPTZParam, VirtualPTZParam, VirtualPTZParamItem,
                              PTZControlDeviceItem, PTZControlDeviceParam,
                              PTZControlDeviceParamItem, MagnifyPTSpeedParam, PTSpeedTable,
                              TiltAngleDisplayParam, VerticalMaxPositionParam,
                              PresetPosAbilityParam, GuardPosAbilityParam, InfraredLampAbilityParam,
                              DueNorthAbilityParam, TimerAbilityParam,
                              ThreeDimensionalPositionAbilityParam, FisheyePTZParamItem,
                              FisheyePTZParam>(out);
}
