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

// The mapping order of every field. The alarm states are mapped by hand and
// reached only through the class's two buffer accessors.
#define KV_PTZOperationInfo_FIELDS(F)                                                                      \
    F(int32_t, CommonID)                                                                                   \
    F(int32_t, PanSpeed)                                                                                   \
    F(int32_t, TiltSpeed)                                                                                  \
    F(int32_t, ZoomSpeedValue)                                                                             \
    F(int32_t, FocusSpeedValue)                                                                            \
    F(int32_t, DirectionValue)                                                                             \
    F(int32_t, StopTime)                                                                                   \
    F(int32_t, Type)                                                                                       \
    F(PTZPointParam, PTZPointParamV2)                                                                      \
    F(PTZAlarmIOStates, AlarmIOState, KV_OWN_ACCESSORS, kv::custom(writeAlarmIOStates, readAlarmIOStates)) \
    F(std::string, PTZVersion)                                                                             \
    F(double, MCUTemperature)                                                                              \
    F(int32_t, VerticalMaxPosition)

KV_RECORD_BEGIN(PTZOperationInfo, BaseDomain, 243, KV_PTZOperationInfo_FIELDS)
    static constexpr int kAlarmIOStateCount = 3;

    // Copies the three states into `buffer`; false, writing nothing, when the
    // buffer is null or `length` is below 3.
    bool getAlarmIOState(std::uint8_t* buffer, int length) const noexcept;
    // Copies the first `length` values of `source` into the first places,
    // leaving the others; a length of 0 or less copies nothing. False,
    // changing nothing, when the source is null or `length` is above 3.
    bool setAlarmIOState(const std::uint8_t* source, int length) noexcept;
KV_RECORD_END(PTZOperationInfo)
