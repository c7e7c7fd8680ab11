#pragma once
// A snapshot of a PTZ operation: speeds, stop time, type, the position (child
// "PTZPointParamV2"), three alarm input/output states, the PTZ version, the
// MCU temperature and the vertical maximum position.
//
// The alarm states travel as the child "AlarmIOStateList" with exactly three
// "AlarmIOState" items (attribute "AlarmIOState", the byte's unsigned value);
// reading takes the low byte of the first three items and 0 for the others
// (PTZPointRecords.cpp). They are reached only through the two buffer
// accessors.

#include <array>
#include <cstdint>
#include <string>

#include "PTZPointParam.h"
#include "RecordDecl.h"

using PTZAlarmIOStates = std::array<std::uint8_t, 3>;

// The mapping order of every field.
#define KV_PTZOperationInfo_FIELDS(F)                                                 \
    KV_PTZOperationInfo_PLAIN_FIELDS(F)                                               \
    F(PTZAlarmIOStates, AlarmIOState, kv::custom(writeAlarmIOStates, readAlarmIOStates)) \
    KV_PTZOperationInfo_TAIL_FIELDS(F)
// The fields before the alarm states, with generated accessors.
#define KV_PTZOperationInfo_PLAIN_FIELDS(F) \
    F(int32_t, CommonID)                    \
    F(int32_t, PanSpeed)                    \
    F(int32_t, TiltSpeed)                   \
    F(int32_t, ZoomSpeedValue)              \
    F(int32_t, FocusSpeedValue)             \
    F(int32_t, DirectionValue)              \
    F(int32_t, StopTime)                    \
    F(int32_t, Type)                        \
    F(PTZPointParam, PTZPointParamV2)
// The fields after them; the class declares these itself, after the states.
#define KV_PTZOperationInfo_TAIL_FIELDS(F) \
    F(std::string, PTZVersion)             \
    F(double, MCUTemperature)              \
    F(int32_t, VerticalMaxPosition)

KV_RECORD_BEGIN(PTZOperationInfo, BaseDomain, 243, KV_PTZOperationInfo_PLAIN_FIELDS)
    static constexpr int kAlarmIOStateCount = 3;

    // Copies the three states into `buffer`; false, writing nothing, when the
    // buffer is null or `length` is below 3.
    bool getAlarmIOState(std::uint8_t* buffer, int length) const noexcept;
    // Copies the first `length` values of `source` into the first places,
    // leaving the others; a length of 0 or less copies nothing. False,
    // changing nothing, when the source is null or `length` is above 3.
    bool setAlarmIOState(const std::uint8_t* source, int length) noexcept;

    const std::string& getPTZVersion() const noexcept { return m_PTZVersion; }
    void setPTZVersion(const std::string& value) { m_PTZVersion = value; }
    double getMCUTemperature() const noexcept { return m_MCUTemperature; }
    void setMCUTemperature(double value) noexcept { m_MCUTemperature = value; }
    int32_t getVerticalMaxPosition() const noexcept { return m_VerticalMaxPosition; }
    void setVerticalMaxPosition(int32_t value) noexcept { m_VerticalMaxPosition = value; }

private:
    PTZAlarmIOStates m_AlarmIOState;
    std::string m_PTZVersion;
    double m_MCUTemperature;
    int32_t m_VerticalMaxPosition;
KV_RECORD_END(PTZOperationInfo)
