// Scene calibration: what the device offers for it, the scene parameters with
// their pixel-to-size calibrations, and calibration points.

#include "AdvancedAbility.h"
#include "AdvancedParam.h"
#include "CLBRParam.h"
#include "PixelToRealSize.h"

#include <tinyxml.h>

#include "IntelligenceAnalyseAbilityXml.h"
#include "RecordImpl.h"

namespace
{
using kv::rec::CapabilityValues;
using kv::rec::CapForm;

// Capability codec built from IntelligenceAnalyseAbilityXml's codec. AdvancedAbility takes it
// where the other records below take kv::strictReadWrite.
constexpr auto kSceneCapabilities = kv::capabilityCodec(&IntelligenceAnalyseAbilityXml::kCapabilityCodec);

// "PixelToRealSize": its enable, then the switch "RealSize" with its unit and
// the switches "SegmentLayType" and "Segment" without one (never guarded).
bool writePixelToRealSizeAbility(const AdvancedAbility& ability, TiXmlElement& element)
{
    // The group is a new child of element and holds its own enable attribute. The three
    // capabilities are written inside it, not on element.
    TiXmlElement& group = kv::rec::xml::appendChild(element, "PixelToRealSize");
    kv::rec::xml::setProperty(group, "enable", ability.getPixelToRealSizeEnable());
    // One CapabilityValues is reused for all three entries. RealSize fills both enable and unit
    // because it is written in SwitchUnit form.
    CapabilityValues v;
    v.enable = ability.getRealSizeEnable();
    v.unit = ability.getRealSizeUnit();
    (void)IntelligenceAnalyseAbilityXml::writeCapability(group, "RealSize", CapForm::SwitchUnit, v);
    // Reset so that RealSize's unit does not carry over into the Switch entries that follow.
    v = CapabilityValues{};
    v.enable = ability.getSegmentLayTypeEnable();
    (void)IntelligenceAnalyseAbilityXml::writeCapability(group, "SegmentLayType", CapForm::Switch, v);
    // No reset is needed here: only enable is overwritten, and the unit still holds its default
    // from the reset above.
    v.enable = ability.getSegmentEnable();
    (void)IntelligenceAnalyseAbilityXml::writeCapability(group, "Segment", CapForm::Switch, v);
    // The results of writeCapability are discarded, so this write always reports success.
    return true;
}

// Without the group its values are reset, silently.
bool readPixelToRealSizeAbility(const TiXmlElement& element, AdvancedAbility& ability)
{
    const TiXmlElement* group = kv::rec::xml::firstChild(element, "PixelToRealSize");
    // These defaults are applied even when the group is absent; that is what resets the ability.
    CapabilityValues realSize;
    CapabilityValues layType;
    CapabilityValues segment;
    bool enable = false;
    if (group != nullptr) {
        (void)kv::rec::xml::getProperty(*group, "enable", enable);
        IntelligenceAnalyseAbilityXml::readCapability(*group, "RealSize", CapForm::SwitchUnit, realSize);
        IntelligenceAnalyseAbilityXml::readCapability(*group, "SegmentLayType", CapForm::Switch, layType);
        IntelligenceAnalyseAbilityXml::readCapability(*group, "Segment", CapForm::Switch, segment);
    }
    // The setters run whether or not the group was found, so a missing group overwrites every
    // value with its default.
    ability.setPixelToRealSizeEnable(enable);
    ability.setRealSizeEnable(realSize.enable);
    (void)ability.setRealSizeUnit(realSize.unit.c_str());
    ability.setSegmentLayTypeEnable(layType.enable);
    ability.setSegmentEnable(segment.enable);
    return true;
}

// "Pos", written first and unguarded; a missing one fails the read, its
// coordinates are read silently.
bool writeCalibrationPos(const CLBRParam& param, TiXmlElement& element)
{
    // The point's coordinates go onto a new "Pos" child of element.
    kv::analytics::writePoint(kv::rec::xml::appendChild(element, "Pos"), param.getPos());
    return true;
}

bool readCalibrationPos(const TiXmlElement& element, CLBRParam& param)
{
    const TiXmlElement* pos = kv::rec::xml::firstChild(element, "Pos");
    // A missing "Pos" is the one case that fails the read.
    if (pos == nullptr)
        return false;
    // The result of readPoint is stored as it is, with no check on the coordinates.
    param.setPos(kv::analytics::readPoint(*pos));
    return true;
}
} // namespace

// AdvancedAbility alone gets the capability codec and an explicit name order. PixelToRealSize and
// AdvancedParam use kv::strictReadWrite, while CLBRParam takes kv::strict.
KV_RECORD_IMPL(AdvancedAbility, KV_AdvancedAbility_FIELDS, kSceneCapabilities,
               kv::order("enable", "LibId", "Scene", "Hight", "Angle", "FOV", "CameraShake", "HighNoise",
                         "LowContrast", "PeriodMotion", "PeriodMotionTime", "PixelToRealSizeEnable",
                         "RealSizeEnable", "SegmentLayTypeEnable", "SegmentEnable", "RealSizeUnit"))
KV_RECORD_IMPL(PixelToRealSize, KV_PixelToRealSize_FIELDS, kv::strictReadWrite)
KV_RECORD_IMPL(AdvancedParam, KV_AdvancedParam_FIELDS, kv::strictReadWrite)
KV_RECORD_IMPL(CLBRParam, KV_CLBRParam_FIELDS, kv::strict)
