// What the analytics library offers for each rule: own attributes read
// strictly, then the capability children in the order of each mapper, written
// and read by the capability writers and readers (switches and "Sensitivity"
// without a unit).

#include "AbnormalSpeedAbility.h"
#include "CameraTamperAbility.h"
#include "ConverseAbility.h"
#include "LoiterAbility.h"
#include "MultiLoiterAbility.h"
#include "MultiTripWireAbility.h"
#include "NoParkingAbility.h"
#include "ObjLeftAbility.h"
#include "ObjMovedAbility.h"
#include "PerimeterAbility.h"
#include "SignalBadAbility.h"
#include "TripWireAbility.h"

#include "IntelligenceAnalyseAbilityXml.h"
#include "RecordImpl.h"

namespace
{
// The single capability codec that all twelve ability records in this file are implemented with,
// so they all write and read their capability children the same way. A change to
// IntelligenceAnalyseAbilityXml::kCapabilityCodec reaches every one of them. Being constexpr in an
// unnamed namespace, it is built at compile time and seen only here.
constexpr auto kAbilityCapabilities = kv::capabilityCodec(&IntelligenceAnalyseAbilityXml::kCapabilityCodec);
// The order of the rules on a target that stays (KV_ABILITY_STAY_RULE).
constexpr auto kStayRuleOrder =
    kv::order("LibId", "enable", "Region", "DetailGet", "MinTargetSize", "MaxTargetSize", "MinTime");
} // namespace

// Each record pairs kv::strict with the shared codec. Most also take a kv::order of their own
// attribute and child names, which gives the sequence their mapper follows; it need not match the
// order the header declares the fields in. PerimeterAbility ends with Sensitivity, TripWireAbility
// puts TriggerDirection and Bidirection after DetailGet, and MultiLoiterAbility ends with
// ForbiddenType, Minimum and Maximum. ObjLeftAbility, ObjMovedAbility and NoParkingAbility share
// kStayRuleOrder, so editing it changes all three. AbnormalSpeedAbility, SignalBadAbility and
// CameraTamperAbility are given no order.
KV_RECORD_IMPL(PerimeterAbility, KV_PerimeterAbility_FIELDS, kv::strict, kAbilityCapabilities,
               kv::order("LibId", "enable", "Region", "DetailGet", "TargetTypeConstrain", "TargetType",
                         "TargetSizeConstrain", "MinTargetSize", "MaxTargetSize", "Sensitivity"))
KV_RECORD_IMPL(TripWireAbility, KV_TripWireAbility_FIELDS, kv::strict, kAbilityCapabilities,
               kv::order("LibId", "enable", "Region", "DetailGet", "TriggerDirection", "Bidirection",
                         "TargetTypeConstrain", "TargetType", "TargetSizeConstrain", "MinTargetSize",
                         "MaxTargetSize"))
KV_RECORD_IMPL(MultiTripWireAbility, KV_MultiTripWireAbility_FIELDS, kv::strict, kAbilityCapabilities,
               kv::order("LibId", "enable", "Region", "DetailGet", "TriggerDirection", "TimeInterval",
                         "TargetTypeConstrain", "TargetType", "TargetSizeConstrain", "MinTargetSize",
                         "MaxTargetSize"))
KV_RECORD_IMPL(LoiterAbility, KV_LoiterAbility_FIELDS, kv::strict, kAbilityCapabilities,
               kv::order("LibId", "enable", "Region", "DetailGet", "AnalysisPath", "TargetTypeConstrain",
                         "TargetType", "TargetSizeConstrain", "MinTargetSize", "MaxTargetSize", "MinTime"))
KV_RECORD_IMPL(MultiLoiterAbility, KV_MultiLoiterAbility_FIELDS, kv::strict, kAbilityCapabilities,
               kv::order("LibId", "enable", "Region", "DetailGet", "AnalysisPath", "TargetSizeConstrain",
                         "MinTargetSize", "MaxTargetSize", "MinTime", "ForbiddenType", "Minimum", "Maximum"))
KV_RECORD_IMPL(ObjLeftAbility, KV_ObjLeftAbility_FIELDS, kv::strict, kAbilityCapabilities, kStayRuleOrder)
KV_RECORD_IMPL(ObjMovedAbility, KV_ObjMovedAbility_FIELDS, kv::strict, kAbilityCapabilities, kStayRuleOrder)
KV_RECORD_IMPL(NoParkingAbility, KV_NoParkingAbility_FIELDS, kv::strict, kAbilityCapabilities, kStayRuleOrder)
KV_RECORD_IMPL(AbnormalSpeedAbility, KV_AbnormalSpeedAbility_FIELDS, kv::strict, kAbilityCapabilities)
KV_RECORD_IMPL(ConverseAbility, KV_ConverseAbility_FIELDS, kv::strict, kAbilityCapabilities,
               kv::order("LibId", "enable", "Region", "DetailGet", "TargetTypeConstrain", "TargetType",
                         "TargetSizeConstrain", "MinTargetSize", "MaxTargetSize", "ConverseAngle"))
KV_RECORD_IMPL(SignalBadAbility, KV_SignalBadAbility_FIELDS, kv::strict, kAbilityCapabilities)
KV_RECORD_IMPL(CameraTamperAbility, KV_CameraTamperAbility_FIELDS, kv::strict, kAbilityCapabilities)
