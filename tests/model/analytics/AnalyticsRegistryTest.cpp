// The area's registration and a round trip of every record of the area that
// travels on its own through the registry (RegistryAreaTestSupport.h), from
// samples written out by hand. The samples of the rules, of head counting, of
// the scene parameters and of the library list hold every record that travels
// only inside others.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnalyticsDomains.h"
#include "RegistryAreaTestSupport.h"

using namespace rt;

namespace {

// ---- parts of the samples ------------------------------------------------------------------

// The rule base, one level deep.
std::string regEvent(int sourceType)
{
    // The event element under a rule, one tab deep, with one schedule, one linkage, one PTZ
    // action, one alarm output and one record action. Only SourceType varies, so each rule sample
    // carries its own source type; the perimeter rule, for example, passes 8.
    return "\t<IntelligentEvent SourceType=\"" + std::to_string(sourceType) +
           "\" SourceID=\"2\" SourceName=\"gate\" EnableFlag=\"true\" AlarmInterval=\"10\">\n"
           "\t\t<ScheduleTimeParam>\n\t\t\t<ScheduleTimeList>\n"
           "\t\t\t\t<ScheduleTime WeekDay=\"1\" StartTime=\"0\" EndTime=\"3600\" />\n"
           "\t\t\t</ScheduleTimeList>\n\t\t</ScheduleTimeParam>\n"
           "\t\t<AlarmLinkageParamList>\n\t\t\t<AlarmLinkageParam ActionType=\"2\" ActionID=\"1\" />\n"
           "\t\t</AlarmLinkageParamList>\n"
           "\t\t<PTZActionParamList>\n\t\t\t<PTZActionParam ActionType=\"0\" ActionID=\"1\" ActionName=\"preset\" "
           "PTZActionType=\"1\" PTZActionID=\"3\" PTZChannelID=\"1\" />\n\t\t</PTZActionParamList>\n"
           "\t\t<AlarmOutActionList>\n\t\t\t<AlarmOutAction ActionType=\"1\" ActionID=\"2\" ActionName=\"siren\" "
           "DeviceId=\"dev\" AlarmOutId=\"1\" AlarmOutFlag=\"1\" EventTypeId=\"3\" AlarmTime=\"30\" />\n"
           "\t\t</AlarmOutActionList>\n"
           "\t\t<RecordActionParamList>\n\t\t\t<RecordActionParam ActionType=\"4\" ActionID=\"3\" ActionName=\"rec\" "
           "PreRecordFlag=\"true\" DelayRecordTime=\"10\" />\n\t\t</RecordActionParamList>\n"
           "\t</IntelligentEvent>\n";
}

// A polygon of a region, three levels deep.
const std::string kRegPolygon = "\t\t\t<Region>\n"
                                "\t\t\t\t<KVPoint Xval=\"1.500000\" Yval=\"2.000000\" />\n"
                                "\t\t\t\t<KVPoint Xval=\"300.000000\" Yval=\"2.000000\" />\n"
                                "\t\t\t\t<KVPoint Xval=\"150.000000\" Yval=\"200.250000\" />\n"
                                "\t\t\t</Region>\n";

// A child element three tabs deep, the depth of a region's children inside its list. The values
// are spliced in after a single space, exactly as given.
std::string regLine(const char* tag, const char* values)
{
    return std::string("\t\t\t<") + tag + " " + values + " />\n";
}

// Shared target attributes with no leading or trailing space, so callers add the space wherever
// they join more attributes.
const char* const kRegTargets = "TargetTypeConstrain=\"true\" TargetType=\"1\" TargetSizeConstrain=\"true\" "
                                "MinTargetSize=\"10\" MaxTargetSize=\"90\"";

// A region rule with one region.
std::string regRule(const char* rule, int sourceType, const char* region, const std::string& attributes,
                    const std::string& children)
{
    // The list is named after the region, so "PerimeterRegionParam" items sit in
    // "PerimeterRegionParamList". The children must bring their own three-tab indentation and
    // newlines.
    const std::string list = std::string(region) + "List";
    return std::string("<") + rule + " IsGetDetail=\"true\">\n" + regEvent(sourceType) + "\t<" + list + ">\n\t\t<" +
           region + " " + attributes + ">\n" + children + "\t\t</" + region + ">\n\t</" + list + ">\n</" + rule +
           ">\n";
}

// Capability children of an ability, one level deep.
std::string regRegion()
{
    // The abilities' Region with fixed values: enabled, edgeNum 8, maxRegionNum 4.
    return "\t<Region enable=\"true\" edgeNum=\"8\" maxRegionNum=\"4\" />\n";
}
std::string regSwitch(const char* tag)
{
    // A switch carries enable only and never a unit.
    return std::string("\t<") + tag + " enable=\"true\" />\n";
}
std::string regRange(const char* tag, int min, int max, const char* unit = "")
{
    // For example, regRange("MinTime", 1, 60, "s") gives a tab, <MinTime enable="true" min="1"
    // max="60" unit="s" />, then a newline.
    std::string text = std::string("\t<") + tag + " enable=\"true\" min=\"" + std::to_string(min) + "\" max=\"" +
                       std::to_string(max) + "\"";
    // An empty unit leaves the attribute out, in the same form the range writers produce.
    if (*unit != '\0')
        text += std::string(" unit=\"") + unit + "\"";
    return text + " />\n";
}
std::string regAbility(const char* tag, const char* own, const std::string& children)
{
    // The own attributes are spliced in as given, so their order must be the order in which the
    // ability writes them.
    return std::string("<") + tag + " " + own + ">\n" + children + "</" + tag + ">\n";
}
// The five target ranges of most abilities, with units.
std::string regTargets()
{
    // Written in the order TargetTypeConstrain, TargetType, TargetSizeConstrain, MinTargetSize,
    // MaxTargetSize, the same order the shape table expects.
    return regRange("TargetTypeConstrain", 0, 1, "flag") + regRange("TargetType", 1, 3, "type") +
           regRange("TargetSizeConstrain", 0, 1, "flag") + regRange("MinTargetSize", 10, 100, "px") +
           regRange("MaxTargetSize", 20, 200, "px");
}
std::string regSizesAndTime()
{
    // Sizes and MinTime, the tail shared by the left-object, moved-object and no-parking
    // abilities. MultiLoiterAbility uses it after its own TargetSizeConstrain.
    return regRange("MinTargetSize", 10, 100, "px") + regRange("MaxTargetSize", 20, 200, "px") +
           regRange("MinTime", 1, 60, "s");
}

// LibId comes before enable here. The abnormal-speed and camera-tamper samples pass their own
// string with enable first, matching their writers.
const char* const kRegOwn = "LibId=\"3\" enable=\"true\"";

const std::vector<RegistrySample>& analyticsSamples()
{
    // Built once on the first call, since the vector is a function-local static. The texts follow
    // the writers' exact form: tab indentation, six-decimal floats, and units only when non-empty.
    // Inside PerimeterParam, the region holds a DetectionAreaV2 after its polygon, with the same
    // text as the standalone sample. HCNTQueryCondition's EndTime is above 4294967295, the largest
    // 32-bit unsigned value, so its round trip passes only if the time is kept wider than that.
    static const std::vector<RegistrySample> all = {
        {96, "DetectionAreaV2",
         "<DetectionAreaV2 WidthCellNumber=\"22\" HighCellNumber=\"18\" DataLength=\"3\" Data=\"AQID\" />\n"},
        {145, "IntelligenceLibInfo",
         "<IntelligenceLibInfo Version=\"2\" StreamID=\"3\">\n"
         "\t<LIB ID=\"1\" enable=\"true\">\n"
         "\t\t<Resolution videoWidth=\"704\" videoHeight=\"576\" />\n"
         "\t\t<Common totalAnalyseRegionNum=\"8\" MaxEnableFunsNum=\"4\" />\n"
         "\t</LIB>\n</IntelligenceLibInfo>\n",
         nullptr,
         // Its trace line on every write (316) and read (372); the default
         // record holds no "LIB", which its read reports.
         ".\\IntelligentAbilityXml.cpp316 nStreamID = 1 \n"
         ".\\IntelligentAbilityXml.cpp372 nStreamID = 1 \n"
         "IntelligenceAnalyseAbilityXml::parseLibCommonNode get LibCommonAbilityList Failed! Node List isn't exist! \n"
         ".\\IntelligentAbilityXml.cpp316 nStreamID = 1 \n"
         ".\\IntelligentAbilityXml.cpp372 nStreamID = 3 \n"
         ".\\IntelligentAbilityXml.cpp316 nStreamID = 3 \n"
         ".\\IntelligentAbilityXml.cpp372 nStreamID = 3 \n"
         ".\\IntelligentAbilityXml.cpp372 nStreamID = 3 \n"
         ".\\IntelligentAbilityXml.cpp316 nStreamID = 3 \n"
         ".\\IntelligentAbilityXml.cpp316 nStreamID = 3 \n"},
        {165, "LineCross",
         "<LineCross LineCrossStartX=\"10\" LineCrossStartY=\"-20\" LineCrossEndX=\"300\" LineCrossEndY=\"400\" />\n"},
        {2001, "AbnormalSpeedAblity",
         regAbility("AbnormalSpeedAblity", "enable=\"true\" LibId=\"3\"",
                    regRegion() + regSwitch("DetailGet") + regTargets() + regRange("RateLimitingType", 0, 1) +
                        regRange("MinRate", 1, 50, "km/h") + regRange("MaxRate", 5, 120, "km/h")),
         "AbnormalSpeedAbility"},
        {2002, "AbnormalSpeedParam",
         regRule("AbnormalSpeedParam", 15, "AbnormalSpeedRegionParam",
                 std::string(kRegTargets) + " RateLimitingType=\"1\" MinRate=\"5\" MaxRate=\"60\"", kRegPolygon)},
        {2004, "AdvancedAbility",
         regAbility("AdvancedAbility", "enable=\"true\" LibId=\"1\"",
                    regRange("Scene", 0, 3, "type") + "\t<Hight enable=\"true\" unit=\"cm\" />\n" +
                        "\t<Angle enable=\"true\" unit=\"deg\" />\n" + regSwitch("FOV") +
                        regRange("CameraShake", 0, 1) + regRange("HighNoise", 0, 1) + regRange("LowContrast", 0, 1) +
                        regRange("PeriodMotion", 0, 1) + regRange("PeriodMotionTime", 1, 60, "s") +
                        "\t<PixelToRealSize enable=\"true\">\n\t\t<RealSize enable=\"true\" unit=\"cm\" />\n"
                        "\t\t<SegmentLayType enable=\"true\" />\n\t\t<Segment enable=\"true\" />\n"
                        "\t</PixelToRealSize>\n")},
        {2005, "AdvancedParam",
         "<AdvancedParam Scene=\"1\" Hight=\"300\" Angle=\"30.500000\" FOV=\"60.000000\" CameraShake=\"1\" "
         "HighNoise=\"1\" LowContrast=\"0\" PeriodMotion=\"1\" PeriodMotionTime=\"5\">\n"
         "\t<PixelToRealSizeList>\n"
         "\t\t<PixelToRealSize RealSize=\"170\" SegmentLayType=\"1\">\n" +
             regLine("Segment", "LineCrossStartX=\"10\" LineCrossStartY=\"20\" LineCrossEndX=\"10\" "
                                "LineCrossEndY=\"200\"") +
             "\t\t</PixelToRealSize>\n\t</PixelToRealSizeList>\n</AdvancedParam>\n"},
        {2006, "ConverseAbility",
         regAbility("ConverseAbility", kRegOwn,
                    regRegion() + regSwitch("DetailGet") + regTargets() +
                        "\t<ConverseAngle enable=\"true\" min=\"0.000000\" max=\"180.000000\" unit=\"deg\" />\n")},
        {2007, "ConverseParam",
         regRule("ConverseParam", 16, "ConverseRegionParam", std::string(kRegTargets) + " ConverseAngle=\"45.500000\"",
                 kRegPolygon)},
        {2009, "LoiterAbility",
         regAbility("LoiterAbility", kRegOwn,
                    regRegion() + regSwitch("DetailGet") + regRange("AnalysisPath", 0, 1, "flag") + regTargets() +
                        regRange("MinTime", 1, 60, "s"))},
        {2010, "LoiterParam",
         regRule("LoiterParam", 11, "LoiterRegionParam", std::string(kRegTargets) + " MinTime=\"30\" IsAnalysisPath=\"true\"",
                 kRegPolygon)},
        {2012, "MultiLoiterAbility",
         regAbility("MultiLoiterAbility", kRegOwn,
                    regRegion() + regSwitch("DetailGet") + regRange("AnalysisPath", 0, 1, "flag") +
                        regRange("TargetSizeConstrain", 0, 1, "flag") + regSizesAndTime() +
                        regSwitch("ForbiddenType") + regRange("Minimum", 1, 5, "n") + regRange("Maximum", 5, 50, "n"))},
        {2013, "MultiLoiterParam",
         regRule("MultiLoiterParam", 12, "MultiLoiterRegionParam",
                 "TargetSizeConstrain=\"true\" MinTargetSize=\"10\" MaxTargetSize=\"90\" MinTime=\"30\" "
                 "AnalysisPath=\"true\" ForbiddenType=\"true\" Minimum=\"2\" Maximum=\"9\"",
                 kRegPolygon)},
        {2015, "MultiTripWireAbility",
         regAbility("MultiTripWireAbility", kRegOwn,
                    regRegion() + regSwitch("DetailGet") + regSwitch("TriggerDirection") +
                        regRange("TimeInterval", 1, 10, "s") + regTargets())},
        {2016, "MultiTripWireParam",
         regRule("MultiTripWireParam", 10, "MultiTripWireRegionParam",
                 std::string(kRegTargets) + " TimeInterval=\"5\" TriggerDirection1=\"1\" TriggerDirection2=\"2\"",
                 regLine("LineCross1",
                         "LineCrossStartX=\"0\" LineCrossStartY=\"100\" LineCrossEndX=\"704\" LineCrossEndY=\"100\"") +
                     regLine("LineCross2", "LineCrossStartX=\"0\" LineCrossStartY=\"300\" LineCrossEndX=\"704\" "
                                           "LineCrossEndY=\"300\""))},
        {2018, "NoParkingAbility",
         regAbility("NoParkingAbility", kRegOwn, regRegion() + regSwitch("DetailGet") + regSizesAndTime())},
        {2019, "NoParkingParam",
         regRule("NoParkingParam", 17, "NoParkingRegionParam", "MinTargetSize=\"10\" MaxTargetSize=\"90\" MinTime=\"30\"",
                 kRegPolygon)},
        {2021, "ObjLeftAbility",
         regAbility("ObjLeftAbility", kRegOwn, regRegion() + regSwitch("DetailGet") + regSizesAndTime())},
        {2022, "ObjLeftParam",
         regRule("ObjLeftParam", 13, "ObjLeftRegionParam", "MinTargetSize=\"10\" MaxTargetSize=\"90\" MinTime=\"30\"",
                 kRegPolygon)},
        {2024, "ObjMovedParam",
         regRule("ObjMovedParam", 14, "ObjMovedRegionParam", "MinTargetSize=\"10\" MaxTargetSize=\"90\" MinTime=\"30\"",
                 kRegPolygon)},
        {2026, "ObjMovedAbility",
         regAbility("ObjMovedAbility", kRegOwn, regRegion() + regSwitch("DetailGet") + regSizesAndTime())},
        {2027, "PerimeterAbility",
         regAbility("PerimeterAbility", kRegOwn,
                    regRegion() + regSwitch("DetailGet") + regTargets() + regRange("Sensitivity", 1, 5))},
        {2028, "PerimeterParam",
         regRule("PerimeterParam", 8, "PerimeterRegionParam", std::string("Sensitivity=\"3\" ") + kRegTargets,
                 kRegPolygon + "\t\t\t<DetectionAreaV2 WidthCellNumber=\"22\" HighCellNumber=\"18\" DataLength=\"3\" "
                               "Data=\"AQID\" />\n")},
        {2030, "TripWireAbility",
         regAbility("TripWireAbility", kRegOwn,
                    regRegion() + regSwitch("DetailGet") + regSwitch("TriggerDirection") + regSwitch("Bidirection") +
                        regTargets())},
        {2031, "TripWireParam",
         regRule("TripWireParam", 9, "TripWireRegionParam",
                 std::string(kRegTargets) + " IsBidirection=\"true\" TriggerDirection=\"1\"",
                 regLine("TripWireLine",
                         "LineCrossStartX=\"0\" LineCrossStartY=\"240\" LineCrossEndX=\"704\" LineCrossEndY=\"240\""))},
        {2033, "SignalBadAbility", regAbility("SignalBadAbility", kRegOwn, regSwitch("DetailGet"))},
        {2034, "SignalBadParam", "<SignalBadParam IsGetDetail=\"true\">\n" + regEvent(18) + "</SignalBadParam>\n"},
        {2038, "CameraTamperParam", "<CameraTamperParam MinTime=\"15\">\n" + regEvent(19) + "</CameraTamperParam>\n"},
        {2039, "CameraTamperAbility",
         regAbility("CameraTamperAbility", "enable=\"true\" LibId=\"3\"", regRange("MinTime", 1, 60, "s"))},
        {2040, "HCNTAbility",
         regAbility("HCNTAbility", kRegOwn,
                    regRegion() + regSwitch("DetailGet") + regSwitch("TriggerDirection") + regRange("MaxHCNT", 1, 999))},
        {2043, "HCNTParam",
         "<HCNTParam SaveInterval=\"60\" MAXHCount=\"500\" IsGetDetail=\"true\">\n" + regEvent(20) +
             "\t<HCNTRegionParamList>\n\t\t<HCNTRegionParam TriggerDirection=\"1\">\n" +
             regLine("TripWireLine",
                     "LineCrossStartX=\"0\" LineCrossStartY=\"240\" LineCrossEndX=\"704\" LineCrossEndY=\"240\"") +
             "\t\t</HCNTRegionParam>\n\t</HCNTRegionParamList>\n</HCNTParam>\n"},
        {2044, "HCNTQueryCondition",
         "<HCNTQueryCondition Type=\"1\" Interval=\"3600\" DeviceId=\"dev-1\" DeviceIp=\"192.168.1.64\" CameraId=\"2\" "
         "BeginTime=\"1400000000\" EndTime=\"4294967301\" />\n"},
        {2046, "HCNTQueryResult",
         "<HCNTQueryResult>\n\t<HCNTItemList>\n"
         "\t\t<HCNTItem Time=\"1400003600\" NumIn=\"12\" NumOut=\"7\" DeviceId=\"dev-1\" DeviceIp=\"192.168.1.64\" "
         "CameraId=\"2\" />\n"
         "\t</HCNTItemList>\n</HCNTQueryResult>\n"},
        {2048, "CLBRParam",
         "<CLBRParam Area=\"1.500000\" Ratio=\"0.250000\" Width=\"40.000000\" Height=\"80.000000\">\n"
         "\t<Pos Xval=\"100.000000\" Yval=\"200.000000\" />\n</CLBRParam>\n"},
    };
    // Returns a reference to the static, which stays valid after the call.
    return all;
}

// Designated initializers need C++20 and must follow the member order of RegistryArea. The 34
// samples above plus the 16 nested-only ids make up the 50 entries. 2037 appears both as
// nested-only and as having no mapper.
const RegistryArea kAnalyticsArea{
    .area = DomainArea::Analytics,
    .registerDomains = registerAnalyticsDomains,
    .entries = 50,
    .nestedOnly = {2000, 2003, 2008, 2011, 2014, 2017, 2020, 2023, 2025, 2029, 2032, 2035, 2036, 2037, 2042, 2045},
    .noMapper = {2037},  // the library's common ability travels inside the library list only
    .rows = 34,
};

} // namespace

TEST(AnalyticsRegistry, RegistrationMatchesTheTypeTable)
{
    // Checks the area's registration against the counts and id lists of kAnalyticsArea, using the
    // samples above.
    expectAreaRegistration(kAnalyticsArea, analyticsSamples());
}

TEST(AnalyticsRegistry, EveryRecordRoundTrips)
{
    // Runs every sample of the area through a round trip.
    expectAreaRoundTrips(kAnalyticsArea, analyticsSamples());
}
