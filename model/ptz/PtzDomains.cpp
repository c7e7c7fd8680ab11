#include "PtzDomains.h"

#include "BrushParam.h"
#include "DueNorthAbilityParam.h"
#include "GuardPosAbilityParam.h"
#include "InfraredLampAbilityParam.h"
#include "LightParam.h"
#include "MagnifyPTSpeedParam.h"
#include "MaxOpticalMagnificationParam.h"
#include "PTCheckParam.h"
#include "PTSpeedTable.h"
#include "PTZAbility.h"
#include "PTZAbilityParam.h"
#include "PTZKeeper.h"
#include "PTZNorth.h"
#include "PTZOSDParam.h"
#include "PTZOperationInfo.h"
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
#include "ScanAbilityParam.h"
#include "TemperatureCheckParam.h"
#include "ThreeDimensionalPositionAbilityParam.h"
#include "TiltAngleDisplayParam.h"
#include "TimerAbilityParam.h"
#include "TourAbilityParam.h"
#include "TraceAbilityParam.h"
#include "VerticalMaxPositionParam.h"

void registerPtzDomains(std::vector<DomainRegistration>& out)
{
    // In type-id order.
    appendDomainRegistrations<PTCheckParam, PTZAbility, PTZAbilityParam, PTZKeeper, PTZNorth,
                              PTZOperationInfo, PTZPointParam, PTZPreset, PTZProtocol, PTZScan,
                              PTZSpeed, PTZSpeedParam, PTZStageToSpeedParam, PTZTimer,
                              PTZTimerTimeSegment, PTZTour, PTZTourNode, PTZTourPoint,
                              PTZTraceCmdItem, PTZTrack, ScanAbilityParam, TemperatureCheckParam,
                              TourAbilityParam, TraceAbilityParam, BrushParam, LightParam,
                              MaxOpticalMagnificationParam>(out);
    // Nested only: no row of the type table.
    appendDomainRegistrations<PTZOSDParam, MagnifyPTSpeedParam, PTSpeedTable, TiltAngleDisplayParam,
                              VerticalMaxPositionParam, PresetPosAbilityParam, GuardPosAbilityParam,
                              InfraredLampAbilityParam, DueNorthAbilityParam, TimerAbilityParam,
                              ThreeDimensionalPositionAbilityParam>(out);
}
