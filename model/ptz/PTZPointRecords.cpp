// PTZ positions, presets and operation info: PTZPointParam, PTZOperationInfo,
// PTZPreset and PTZSpeed.

#include <tinyxml.h>

#include "DomainXmlAccess.h"
#include "PTZOperationInfo.h"
#include "PTZPointParam.h"
#include "PTZPreset.h"
#include "PTZSpeed.h"
#include "RecordImpl.h"

bool PTZOperationInfo::getAlarmIOState(std::uint8_t* buffer, int length) const noexcept
{
    if (buffer == nullptr || length < kAlarmIOStateCount)
        return false;
    for (int i = 0; i < kAlarmIOStateCount; ++i)
        buffer[i] = m_AlarmIOState[static_cast<std::size_t>(i)];
    return true;
}

bool PTZOperationInfo::setAlarmIOState(const std::uint8_t* source, int length) noexcept
{
    if (source == nullptr || length > kAlarmIOStateCount)
        return false;
    for (int i = 0; i < length; ++i)
        m_AlarmIOState[static_cast<std::size_t>(i)] = source[i];
    return true;
}

namespace
{
constexpr const char* kStateListTag = "AlarmIOStateList";
constexpr const char* kStateTag = "AlarmIOState";  // the items' tag and attribute

// Always three items, each the state's unsigned value.
bool writeAlarmIOStates(const PTZOperationInfo& record, TiXmlElement& element)
{
    std::uint8_t states[PTZOperationInfo::kAlarmIOStateCount] = {};
    (void)record.getAlarmIOState(states, PTZOperationInfo::kAlarmIOStateCount);
    TiXmlElement& list = kv::rec::xml::appendChild(element, kStateListTag);
    for (const std::uint8_t state : states)
        kv::rec::xml::setProperty(kv::rec::xml::appendChild(list, kStateTag), kStateTag,
                                  static_cast<int>(state));
    return true;
}

// The low bytes of the first three "AlarmIOState" items (a missing attribute
// reads 0); states without an item, or all three without the list, become 0.
bool readAlarmIOStates(const TiXmlElement& element, PTZOperationInfo& record)
{
    std::uint8_t states[PTZOperationInfo::kAlarmIOStateCount] = {};
    if (const TiXmlElement* list = element.FirstChildElement(kStateListTag)) {
        int index = 0;
        for (const TiXmlElement* item = list->FirstChildElement(kStateTag);
             item != nullptr && index < PTZOperationInfo::kAlarmIOStateCount;
             item = item->NextSiblingElement(kStateTag), ++index) {
            int value = 0;
            (void)kv::rec::xml::getProperty(*item, kStateTag, value);
            states[index] = static_cast<std::uint8_t>(static_cast<unsigned>(value) & 0xFFu);
        }
    }
    (void)record.setAlarmIOState(states, PTZOperationInfo::kAlarmIOStateCount);
    return true;
}
} // namespace

KV_RECORD_IMPL(PTZPointParam, KV_PTZPointParam_FIELDS)
KV_RECORD_IMPL(PTZOperationInfo, KV_PTZOperationInfo_FIELDS)
KV_RECORD_IMPL(PTZPreset, KV_PTZPreset_FIELDS)
KV_RECORD_IMPL(PTZSpeed, KV_PTZSpeed_FIELDS)
