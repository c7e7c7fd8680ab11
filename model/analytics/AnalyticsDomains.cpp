#include "AnalyticsDomains.h"

#include "AbnormalSpeedAbility.h"
#include "AbnormalSpeedParam.h"
#include "AbnormalSpeedRegionParam.h"
#include "AdvancedAbility.h"
#include "AdvancedParam.h"
#include "CLBRParam.h"
#include "CameraTamperAbility.h"
#include "CameraTamperParam.h"
#include "ConverseAbility.h"
#include "ConverseParam.h"
#include "ConverseRegionParam.h"
#include "DetectionAreaV2.h"
#include "HCNTAbility.h"
#include "HCNTItem.h"
#include "HCNTParam.h"
#include "HCNTQueryCondition.h"
#include "HCNTQueryResult.h"
#include "HCNTRegionParam.h"
#include "IntelligenceLibInfo.h"
#include "IntelligentEvent.h"
#include "LibCommonAbility.h"
#include "LineCross.h"
#include "LoiterAbility.h"
#include "LoiterParam.h"
#include "LoiterRegionParam.h"
#include "MultiLoiterAbility.h"
#include "MultiLoiterParam.h"
#include "MultiLoiterRegionParam.h"
#include "MultiTripWireAbility.h"
#include "MultiTripWireParam.h"
#include "MultiTripWireRegionParam.h"
#include "NoParkingAbility.h"
#include "NoParkingParam.h"
#include "NoParkingRegionParam.h"
#include "ObjLeftAbility.h"
#include "ObjLeftParam.h"
#include "ObjLeftRegionParam.h"
#include "ObjMovedAbility.h"
#include "ObjMovedParam.h"
#include "ObjMovedRegionParam.h"
#include "PerimeterAbility.h"
#include "PerimeterParam.h"
#include "PerimeterRegionParam.h"
#include "PixelToRealSize.h"
#include "PolygonArea.h"
#include "SignalBadAbility.h"
#include "SignalBadParam.h"
#include "TripWireAbility.h"
#include "TripWireParam.h"
#include "TripWireRegionParam.h"

// In type-id order.
void registerAnalyticsDomains(std::vector<DomainRegistration>& out)
{
    appendDomainRegistrations<DetectionAreaV2, IntelligenceLibInfo, LineCross, IntelligentEvent,
                              AbnormalSpeedAbility, AbnormalSpeedParam, AbnormalSpeedRegionParam, AdvancedAbility,
                              AdvancedParam, ConverseAbility, ConverseParam, ConverseRegionParam,
                              LoiterAbility, LoiterParam, LoiterRegionParam, MultiLoiterAbility,
                              MultiLoiterParam, MultiLoiterRegionParam, MultiTripWireAbility, MultiTripWireParam,
                              MultiTripWireRegionParam, NoParkingAbility, NoParkingParam, NoParkingRegionParam,
                              ObjLeftAbility, ObjLeftParam, ObjLeftRegionParam, ObjMovedParam,
                              ObjMovedRegionParam, ObjMovedAbility, PerimeterAbility, PerimeterParam,
                              PerimeterRegionParam, TripWireAbility, TripWireParam, TripWireRegionParam,
                              SignalBadAbility, SignalBadParam, PixelToRealSize, PolygonArea,
                              LibCommonAbility, CameraTamperParam, CameraTamperAbility, HCNTAbility,
                              HCNTRegionParam, HCNTParam, HCNTQueryCondition, HCNTItem,
                              HCNTQueryResult, CLBRParam>(out);
}
