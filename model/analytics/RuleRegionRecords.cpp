// The regions of the analytics rules: attributes read strictly, geometry
// children read when present; every child write is guarded.

#include "AbnormalSpeedRegionParam.h"
#include "ConverseRegionParam.h"
#include "LoiterRegionParam.h"
#include "MultiLoiterRegionParam.h"
#include "MultiTripWireRegionParam.h"
#include "NoParkingRegionParam.h"
#include "ObjLeftRegionParam.h"
#include "ObjMovedRegionParam.h"
#include "PerimeterRegionParam.h"
#include "TripWireRegionParam.h"

#include <tinyxml.h>

#include "AnalyticsConversions.h"
#include "RecordImpl.h"

namespace
{
// A trigger direction: written as an int; read, when present, as float text
// truncated toward zero (text that is no number gives 0).
bool readTruncatedDirection(const TiXmlElement& element, const char* name, int32_t& value)
{
    float read = 0.0f;
    if (!kv::rec::xml::getProperty(element, name, read))
        return false;
    value = kv::analytics::truncatedInt(read);
    return true;
}

// Both trigger directions, by the first one's field.
bool writeTriggerDirections(const MultiTripWireRegionParam& region, TiXmlElement& element)
{
    kv::rec::xml::setProperty(element, "TriggerDirection1", region.getTriggerDirection1());
    kv::rec::xml::setProperty(element, "TriggerDirection2", region.getTriggerDirection2());
    return true;
}

bool readTriggerDirections(const TiXmlElement& element, MultiTripWireRegionParam& region)
{
    int32_t value = 0;
    if (readTruncatedDirection(element, "TriggerDirection1", value))
        region.setTriggerDirection1(value);
    if (readTruncatedDirection(element, "TriggerDirection2", value))
        region.setTriggerDirection2(value);
    return true;
}

// The second line, written like the first (guarded); read only when the
// first line's child is there.
bool writeSecondLineCross(const MultiTripWireRegionParam& region, TiXmlElement& element)
{
    TiXmlElement* child = kv::rec::newElement("LineCross2");
    if (!LineCrossXml::writeElement(region.getLineCross2(), *child)) {
        kv::rec::deleteElement(child);
        return false;
    }
    kv::rec::appendElement(element, child);
    return true;
}

bool readSecondLineCross(const TiXmlElement& element, MultiTripWireRegionParam& region)
{
    if (kv::rec::xml::firstChild(element, "LineCross1") == nullptr)
        return true;
    const TiXmlElement* child = kv::rec::xml::firstChild(element, "LineCross2");
    if (child == nullptr)
        return true;
    LineCross line;
    if (LineCrossXml::readElement(*child, line))
        region.setLineCross2(line);
    return true;
}
} // namespace

KV_RECORD_IMPL(PerimeterRegionParam, KV_PerimeterRegionParam_FIELDS, kv::strictReadWrite)
KV_RECORD_IMPL(TripWireRegionParam, KV_TripWireRegionParam_FIELDS, kv::strictReadWrite)
KV_RECORD_IMPL(MultiTripWireRegionParam, KV_MultiTripWireRegionParam_FIELDS, kv::strictReadWrite)
KV_RECORD_IMPL(LoiterRegionParam, KV_LoiterRegionParam_FIELDS, kv::strictReadWrite)
KV_RECORD_IMPL(MultiLoiterRegionParam, KV_MultiLoiterRegionParam_FIELDS, kv::strictReadWrite)
KV_RECORD_IMPL(ObjLeftRegionParam, KV_ObjLeftRegionParam_FIELDS, kv::strictReadWrite)
KV_RECORD_IMPL(ObjMovedRegionParam, KV_ObjMovedRegionParam_FIELDS, kv::strictReadWrite)
KV_RECORD_IMPL(AbnormalSpeedRegionParam, KV_AbnormalSpeedRegionParam_FIELDS, kv::strictReadWrite)
KV_RECORD_IMPL(ConverseRegionParam, KV_ConverseRegionParam_FIELDS, kv::strictReadWrite)
KV_RECORD_IMPL(NoParkingRegionParam, KV_NoParkingRegionParam_FIELDS, kv::strictReadWrite)
