#pragma once
// Helpers of the analytics record tests: the rule base's element as written
// and as a compact input, the line of a missing capability child, and the
// child tags of an element.

#include <string>
#include <vector>

#include "RecordTestSupport.h"

namespace analyticstest
{
// The "IntelligentEvent" child of a default rule with that SourceType, as
// written one level deep.
inline std::string defaultEvent(int sourceType, const std::string& indent = "\t")
{
    const std::string& i = indent;
    return i + "<IntelligentEvent SourceType=\"" + std::to_string(sourceType) +
           "\" SourceID=\"0\" SourceName=\"\" EnableFlag=\"false\" AlarmInterval=\"0\">\n" + i +
           "\t<ScheduleTimeParam>\n" + i + "\t\t<ScheduleTimeList />\n" + i + "\t</ScheduleTimeParam>\n" + i +
           "\t<AlarmLinkageParamList />\n" + i + "\t<PTZActionParamList />\n" + i + "\t<AlarmOutActionList />\n" + i +
           "\t<RecordActionParamList />\n" + i + "</IntelligentEvent>\n";
}

// A complete "IntelligentEvent" input with the given attributes.
inline std::string eventInput(const std::string& attributes = "SourceType=\"3\" AlarmInterval=\"5\"")
{
    return "<IntelligentEvent " + attributes +
           "><ScheduleTimeParam /><AlarmLinkageParamList /><PTZActionParamList /><AlarmOutActionList />"
           "<RecordActionParamList /></IntelligentEvent>";
}

// The line of a capability reader for a missing child `tag` of `parent`.
inline std::string missingCapabilityLine(const char* tag, const char* parent)
{
    return std::string("IntelligenceAnalyseAbilityXml Failed! get ") + tag + " Node In " + parent +
           " Node failed! can not find this node! \n";
}

using rt::childTags;
} // namespace analyticstest
