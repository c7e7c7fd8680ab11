#include "PtzDomains.h"

#include "MagnifyPTSpeedParam.h"
#include "PTCheckParam.h"
#include "PTSpeedTable.h"
#include "PTZKeeper.h"
#include "PTZNorth.h"
#include "PTZOperationInfo.h"
#include "PTZPointParam.h"
#include "PTZPreset.h"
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
#include "TemperatureCheckParam.h"

void registerPtzDomains(std::vector<DomainRegistration>& out)
{
    // In type-id order.
    appendDomainRegistrations<PTCheckParam, PTZKeeper, PTZNorth, PTZOperationInfo, PTZPointParam,
                              PTZPreset, PTZScan, PTZSpeed, PTZSpeedParam, PTZStageToSpeedParam,
                              PTZTimer, PTZTimerTimeSegment, PTZTour, PTZTourNode, PTZTourPoint,
                              PTZTraceCmdItem, PTZTrack, TemperatureCheckParam>(out);
    // Nested only: no row of the type table.
    appendDomainRegistrations<MagnifyPTSpeedParam, PTSpeedTable>(out);
}
