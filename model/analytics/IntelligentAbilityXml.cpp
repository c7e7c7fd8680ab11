// The capability child elements of the analytics abilities, and the mapper of
// the analytics library list, IntelligenceLibInfoXml (written by hand: its
// "LIB" entries are read leniently and it prints a trace line of the stream
// id; see IntelligenceLibInfo.h).

#include "IntelligenceAnalyseAbilityXml.h"
#include "IntelligenceLibInfo.h"
#include "LibCommonAbility.h"

#include <tinyxml.h>

#include <string>
#include <vector>

#include "DomainXmlText.h"
#include "PrintGate.h"
#include "RecordImpl.h"

using kv::rec::CapabilityValues;
using kv::rec::CapForm;

namespace
{
bool capabilityHasUnit(CapForm form)
{
    // True for the three forms with a unit (SwitchUnit, RangeUnit, FloatRangeUnit); Switch, Range
    // and Region are false, so the readers never look at a "unit" attribute on those children.
    return form == CapForm::SwitchUnit || form == CapForm::RangeUnit || form == CapForm::FloatRangeUnit;
}

bool capabilityIsRange(CapForm form)
{
    // FloatRangeUnit counts as a range here, so any caller that must tell int bounds from float
    // bounds has to test FloatRangeUnit before calling this.
    return form == CapForm::Range || form == CapForm::RangeUnit || form == CapForm::FloatRangeUnit;
}

// The attributes of a capability child in its form's order; "unit" only when
// it is not empty.
void fillCapability(TiXmlElement& child, CapForm form, const CapabilityValues& v)
{
    using kv::rec::xml::setProperty;
    // "enable" is written in every form, so a Switch or SwitchUnit child carries only enable and,
    // when set, unit.
    setProperty(child, "enable", v.enable);
    if (form == CapForm::Region) {
        setProperty(child, "edgeNum", v.edgeNum);
        setProperty(child, "maxRegionNum", v.maxRegionNum);
    } else if (form == CapForm::FloatRangeUnit) {
        setProperty(child, "min", v.minFloat);
        setProperty(child, "max", v.maxFloat);
    } else if (capabilityIsRange(form)) {
        setProperty(child, "min", v.min);
        setProperty(child, "max", v.max);
    }
    // The form is not checked here, so a non-empty unit is written even for a Region or Range
    // form, although readCapability never reads it back for those forms.
    if (!v.unit.empty())
        setProperty(child, "unit", v.unit);
}

void readRegionCapability(const TiXmlElement& parent, CapabilityValues& v)
{
    const char* parentTag = parent.Value();
    // The child is always looked up as "Region", whatever tag the caller named.
    const TiXmlElement* child = kv::rec::xml::firstChild(parent, "Region");
    if (child == nullptr) {
        PrintGate::printGated("IntelligenceAnalyseAbilityXml::getRegionParam get Region Node In %s Node Failed! \n",
                              parentTag);
        return;
    }
    // Each attribute is handled on its own: a missing one prints its line and leaves the value
    // reset by readCapability (false or 0), while the others are still read.
    if (const char* text = child->Attribute("enable"))
        (void)kv::xmltext::parseBool(text, v.enable);
    else
        PrintGate::printGated(
            "IntelligenceAnalyseAbilityXml::getRegionParam get Enable of Region Node In %s Node Failed! "
            "Default false! \n",
            parentTag);
    if (const char* text = child->Attribute("edgeNum"))
        v.edgeNum = kv::xmltext::parseInt32(text);
    else
        PrintGate::printGated(
            "IntelligenceAnalyseAbilityXml::getRegionParam get EdgeNum of Region Node In %s Node Failed! "
            "Default 0! \n",
            parentTag);
    if (const char* text = child->Attribute("maxRegionNum"))
        v.maxRegionNum = kv::xmltext::parseInt32(text);
    else
        PrintGate::printGated(
            "IntelligenceAnalyseAbilityXml::getRegionParam get MaxRegionNum of Region Node In %s Node "
            "Failed! Default 0! \n",
            parentTag);
}

// "min" or "max" of a range child: "Min"/"Max" in the line for a missing one.
void readCapabilityBound(const TiXmlElement& child, const char* attribute, const char* label, const char* tag,
                         const char* parentTag, bool isFloat, std::int32_t& value, float& floatValue)
{
    // `label` is the capitalised name used only in the message, e.g. "Min" for the attribute
    // "min".
    const char* text = child.Attribute(attribute);
    if (text == nullptr) {
        PrintGate::printGated(
            "IntelligenceAnalyseAbilityXml Failed! get %s of %s Node In %s Node failed! Default 0! \n", label, tag,
            parentTag);
        return;
    }
    // Only the output chosen by isFloat is touched; the other one keeps the 0 set by
    // readCapability's reset.
    if (isFloat)
        (void)kv::xmltext::parseFloat(text, floatValue);
    else
        value = kv::xmltext::parseInt32(text);
}
} // namespace

bool IntelligenceAnalyseAbilityXml::writeCapability(TiXmlElement& parent, const char* tag, CapForm form,
                                                    const CapabilityValues& values)
{
    // A Region child is always named "Region", and `tag` is ignored for that form.
    TiXmlElement& child = kv::rec::xml::appendChild(parent, form == CapForm::Region ? "Region" : tag);
    fillCapability(child, form, values);
    // Appending cannot fail here, so the codec's writer always reports success.
    return true;
}

void IntelligenceAnalyseAbilityXml::readCapability(const TiXmlElement& parent, const char* tag, CapForm form,
                                                   CapabilityValues& values)
{
    // The reset comes first because every branch below overwrites only what it finds. Without it,
    // values from an earlier read would survive a missing child or attribute.
    values = CapabilityValues{};
    // The Region form has its own reader and message text; it returns before the generic lookup by
    // `tag`.
    if (form == CapForm::Region) {
        readRegionCapability(parent, values);
        return;
    }
    const char* parentTag = parent.Value();
    const TiXmlElement* child = kv::rec::xml::firstChild(parent, tag);
    // When the child is missing, one line is printed and every output stays at its reset value. No
    // enable, bound or unit line follows.
    if (child == nullptr) {
        PrintGate::printGated(
            "IntelligenceAnalyseAbilityXml Failed! get %s Node In %s Node failed! can not find this node! \n", tag,
            parentTag);
        return;
    }
    if (const char* text = child->Attribute("enable"))
        (void)kv::xmltext::parseBool(text, values.enable);
    else
        PrintGate::printGated(
            "IntelligenceAnalyseAbilityXml Failed! get Enable of %s Node In %s Node failed! Default false! \n", tag,
            parentTag);
    // Bounds are read only for range forms. For FloatRangeUnit, min and max go to minFloat and
    // maxFloat, and the int fields stay 0.
    if (capabilityIsRange(form)) {
        const bool isFloat = form == CapForm::FloatRangeUnit;
        readCapabilityBound(*child, "min", "Min", tag, parentTag, isFloat, values.min, values.minFloat);
        readCapabilityBound(*child, "max", "Max", tag, parentTag, isFloat, values.max, values.maxFloat);
    }
    if (capabilityHasUnit(form)) {
        // A missing unit prints nothing and leaves the unit empty; this is the one attribute read
        // silently.
        if (const char* text = child->Attribute("unit"))
            values.unit = text;
    }
}

// The record engine calls this writer and reader pair for every capability field of a record that
// names kCapabilityCodec.
const kv::rec::CapabilityCodec IntelligenceAnalyseAbilityXml::kCapabilityCodec{
    &IntelligenceAnalyseAbilityXml::writeCapability, &IntelligenceAnalyseAbilityXml::readCapability};

// ---- the node forms ------------------------------------------------------------------------------

namespace
{
// Reads a child of the node's element; a node without element reads as an
// element with an empty tag and no children.
void readNodeCapability(IntelligenceAnalyseAbilityXml::Node& node, const char* tag, CapForm form,
                        CapabilityValues& values)
{
    // If the node has no element, an element with an empty tag and no children is read instead.
    // readCapability then finds no child, prints the missing-child line with an empty parent name,
    // and the outputs stay false, 0 and an empty unit.
    const TiXmlElement* element = node->element();
    if (element == nullptr) {
        const TiXmlElement none("");
        IntelligenceAnalyseAbilityXml::readCapability(none, tag, form, values);
        return;
    }
    IntelligenceAnalyseAbilityXml::readCapability(*element, tag, form, values);
}

IntelligenceAnalyseAbilityXml::Node capabilityNode(const char* tag, CapForm form, const CapabilityValues& values)
{
    // The node's own element is the capability child, named `tag`. Its attributes go directly on
    // it, unlike writeCapability, which appends a child under a parent.
    IntelligenceAnalyseAbilityXml::Node node(new DomainXmlNode(tag));
    fillCapability(*node->element(), form, values);
    return node;
}
} // namespace

// The outputs are always assigned, even when the child is missing, so the caller gets false, 0, 0
// rather than its old values.
void IntelligenceAnalyseAbilityXml::getRegionParam(Node& node, bool& enable, int& edgeNum, int& maxRegionNum)
{
    CapabilityValues v;
    readNodeCapability(node, "Region", CapForm::Region, v);
    enable = v.enable;
    edgeNum = v.edgeNum;
    maxRegionNum = v.maxRegionNum;
}

void IntelligenceAnalyseAbilityXml::getEnableNode(Node& node, const char* tag, bool& enable)
{
    CapabilityValues v;
    // As a plain Switch, no unit is read even if the child has one.
    readNodeCapability(node, tag, CapForm::Switch, v);
    enable = v.enable;
}

void IntelligenceAnalyseAbilityXml::getEnableUnitNode(Node& node, const char* tag, bool& enable, std::string& unit)
{
    CapabilityValues v;
    readNodeCapability(node, tag, CapForm::SwitchUnit, v);
    enable = v.enable;
    unit = v.unit;
}

// Int bounds only; no unit is read.
void IntelligenceAnalyseAbilityXml::getRangeNode(Node& node, const char* tag, bool& enable, int& min, int& max)
{
    CapabilityValues v;
    readNodeCapability(node, tag, CapForm::Range, v);
    enable = v.enable;
    min = v.min;
    max = v.max;
}

void IntelligenceAnalyseAbilityXml::getRangeUnitNode(Node& node, const char* tag, bool& enable, int& min, int& max,
                                                     std::string& unit)
{
    CapabilityValues v;
    readNodeCapability(node, tag, CapForm::RangeUnit, v);
    enable = v.enable;
    min = v.min;
    max = v.max;
    unit = v.unit;
}

// The float bounds come from minFloat and maxFloat, which readCapabilityBound fills when isFloat
// is true.
void IntelligenceAnalyseAbilityXml::getFloatRangeUnitNode(Node& node, const char* tag, bool& enable, float& min,
                                                          float& max, std::string& unit)
{
    CapabilityValues v;
    readNodeCapability(node, tag, CapForm::FloatRangeUnit, v);
    enable = v.enable;
    min = v.minFloat;
    max = v.maxFloat;
    unit = v.unit;
}

IntelligenceAnalyseAbilityXml::Node IntelligenceAnalyseAbilityXml::createRegionNode(bool enable, int edgeNum,
                                                                                    int maxRegionNum)
{
    CapabilityValues v;
    v.enable = enable;
    v.edgeNum = edgeNum;
    v.maxRegionNum = maxRegionNum;
    // The node's element is named "Region" and carries enable, edgeNum and maxRegionNum.
    return capabilityNode("Region", CapForm::Region, v);
}

IntelligenceAnalyseAbilityXml::Node IntelligenceAnalyseAbilityXml::createEnableUnitNode(const char* tag, bool enable,
                                                                                        const std::string& unit)
{
    CapabilityValues v;
    v.enable = enable;
    v.unit = unit;
    // Writes enable, plus unit when the unit is not empty; no bounds.
    return capabilityNode(tag, CapForm::SwitchUnit, v);
}

IntelligenceAnalyseAbilityXml::Node IntelligenceAnalyseAbilityXml::createRangeUnitNode(const char* tag, bool enable,
                                                                                       int min, int max,
                                                                                       const std::string& unit)
{
    CapabilityValues v;
    v.enable = enable;
    v.min = min;
    v.max = max;
    v.unit = unit;
    // Int min and max are written in the RangeUnit form, followed by the unit when it is not
    // empty.
    return capabilityNode(tag, CapForm::RangeUnit, v);
}

IntelligenceAnalyseAbilityXml::Node IntelligenceAnalyseAbilityXml::createFloatRangeUnitNode(
    const char* tag, bool enable, float min, float max, const std::string& unit)
{
    CapabilityValues v;
    v.enable = enable;
    v.minFloat = min;
    v.maxFloat = max;
    v.unit = unit;
    // FloatRangeUnit takes the float branch of fillCapability, so minFloat and maxFloat are
    // written and the int min and max are not.
    return capabilityNode(tag, CapForm::FloatRangeUnit, v);
}

// ---- IntelligenceLibInfo ------------------------------------------------------------------------

KV_RECORD_CLASS_IMPL(LibCommonAbility, KV_LibCommonAbility_FIELDS)
KV_RECORD_CLASS_IMPL(IntelligenceLibInfo, KV_IntelligenceLibInfo_FIELDS)
KV_RECORD_MAPPER_GLUE(IntelligenceLibInfo)

namespace
{
// The trace line of the stream id, with the source and line the mapper's
// callers have always seen.
constexpr const char* kLibInfoTraceSource = ".\\IntelligentAbilityXml.cpp";
// Both numbers are printed right after the source text with no separator. For example, a write
// with stream id 1 prints the source, then 316, then " nStreamID = 1".
constexpr int kLibInfoWriteTraceLine = 316;
constexpr int kLibInfoReadTraceLine = 372;

void traceLibInfoStream(int line, int streamId)
{
    // The line is printed through PrintGate, once on each write and once on each read of the
    // record.
    PrintGate::printGated("%s%d nStreamID = %d \n", kLibInfoTraceSource, line, streamId);
}

// An int of a library entry: the fallback with its line when it is missing
// (or when its element is).
int libEntryInt(const TiXmlElement* element, const char* name, int fallback, const char* line)
{
    int value = fallback;
    // A missing element counts the same as a missing attribute. For example, a "LIB" with no
    // "Resolution" child gets 320 and 240 and prints both lines.
    if (element == nullptr || !kv::rec::xml::getProperty(*element, name, value)) {
        PrintGate::putsGated(line);
        // This returns the fallback itself rather than whatever getProperty may have left in
        // `value`.
        return fallback;
    }
    return value;
}

LibCommonAbility readLibEntry(const TiXmlElement& lib)
{
    LibCommonAbility entry;
    // Every value of an entry has a fallback: -1 for ID, false for enable, 320 and 240 for the
    // resolution, 0 for the two common limits. An entry is therefore always produced, never
    // rejected.
    entry.setID(libEntryInt(&lib, "ID", -1, "LibCommon get LibId Failed! Set Default Value -1 \n"));
    bool enable = false;
    if (!kv::rec::xml::getProperty(lib, "enable", enable))
        PrintGate::putsGated("LibCommon get Enable Failed! Set Default Value false \n");
    entry.setenable(enable);
    const TiXmlElement* resolution = kv::rec::xml::firstChild(lib, "Resolution");
    entry.setvideoWidth(
        libEntryInt(resolution, "videoWidth", 320, "LibCommon get VideoWidth Failed! Set Default Value 320 \n"));
    entry.setvideoHeight(
        libEntryInt(resolution, "videoHeight", 240, "LibCommon get VideoHeight Failed! Set Default Value 240 \n"));
    const TiXmlElement* common = kv::rec::xml::firstChild(lib, "Common");
    entry.settotalAnalyseRegionNum(libEntryInt(common, "totalAnalyseRegionNum", 0,
                                               "LibCommon get TotalAnalyseRegionNum Failed! Set Default Value 0 \n"));
    entry.setMaxEnableFunsNum(
        libEntryInt(common, "MaxEnableFunsNum", 0, "LibCommon get MaxEnableFunsNum Failed! Set Default Value 0 \n"));
    return entry;
}

void writeLibEntry(const LibCommonAbility& entry, TiXmlElement& element)
{
    using kv::rec::xml::setProperty;
    // Each entry becomes its own "LIB" child, with "Resolution" and "Common" children in the order
    // readLibEntry looks for them.
    TiXmlElement& lib = kv::rec::xml::appendChild(element, "LIB");
    setProperty(lib, "ID", entry.getID());
    setProperty(lib, "enable", entry.getenable());
    TiXmlElement& resolution = kv::rec::xml::appendChild(lib, "Resolution");
    setProperty(resolution, "videoWidth", entry.getvideoWidth());
    setProperty(resolution, "videoHeight", entry.getvideoHeight());
    TiXmlElement& common = kv::rec::xml::appendChild(lib, "Common");
    setProperty(common, "totalAnalyseRegionNum", entry.gettotalAnalyseRegionNum());
    setProperty(common, "MaxEnableFunsNum", entry.getMaxEnableFunsNum());
}
} // namespace

bool IntelligenceLibInfoXml::writeElement(const IntelligenceLibInfo& record, TiXmlElement& element)
{
    kv::rec::xml::setProperty(element, "Version", record.getVersion());
    // The stream id is traced before it is written, so the trace appears even if the later writes
    // do nothing visible.
    traceLibInfoStream(kLibInfoWriteTraceLine, record.getStreamID());
    kv::rec::xml::setProperty(element, "StreamID", record.getStreamID());
    for (const LibCommonAbility& entry : record.getLibCommonAbilityList())
        writeLibEntry(entry, element);
    return true;
}

bool IntelligenceLibInfoXml::readElement(const TiXmlElement& element, IntelligenceLibInfo& record)
{
    int version = 0;
    // Version is the only required value: without it the read fails before anything is stored in
    // the record.
    if (!kv::rec::xml::getProperty(element, "Version", version)) {
        PrintGate::putsGated("IntelligenceLibInfoXml::parseDomainXmlNode get Version failed \n");
        return false;
    }
    record.setVersion(version);
    int streamId = 1;
    // StreamID is reset to 1 on failure, so the record gets 1 whether the attribute is missing or
    // could not be read.
    if (!kv::rec::xml::getProperty(element, "StreamID", streamId))
        streamId = 1;
    traceLibInfoStream(kLibInfoReadTraceLine, streamId);
    record.setStreamID(streamId);

    std::vector<LibCommonAbility> entries;
    for (const TiXmlElement* lib = element.FirstChildElement("LIB"); lib != nullptr;
         lib = lib->NextSiblingElement("LIB")) {
        // Each entry is charged against the current decode budget before it is read. When the
        // budget runs out the read fails, but Version and StreamID have already been stored in the
        // record.
        if (!kv::rec::DecodeBudget::chargeCurrent(sizeof(LibCommonAbility)))
            return false;
        entries.push_back(readLibEntry(*lib));
    }
    // No "LIB" children is not a failure: a line is printed, the list is replaced by an empty one
    // and the read still succeeds.
    if (entries.empty())
        PrintGate::putsGated(
            "IntelligenceAnalyseAbilityXml::parseLibCommonNode get LibCommonAbilityList Failed! Node List "
            "isn't exist! \n");
    record.setLibCommonAbilityList(entries);
    return true;
}

bool IntelligenceLibInfoXml::writeListElement(const std::vector<IntelligenceLibInfo>& records, TiXmlElement& element,
                                              const char* itemTag)
{
    // A null item tag falls back to the record's class name for each list item.
    return kv::rec::writeListOf(records, element, itemTag != nullptr ? itemTag : IntelligenceLibInfo::kClassName);
}

bool IntelligenceLibInfoXml::readListElement(const TiXmlElement& element, std::vector<IntelligenceLibInfo>& records)
{
    return kv::rec::readListOf(element, records);
}
