#pragma once
// Helpers of the recording area tests: calendar times and their attribute
// texts.

#include <cstdint>
#include <string>

#include "TimeStruct.h"

namespace rt
{
// A calendar time of the given date and hour, the other fields 0.
inline TimeStruct calendar(int year, int month, int day, int hour, int minute = 0, int second = 0)
{
    TimeStruct t;
    t.setYear(static_cast<uint16_t>(year));
    t.setMonth(static_cast<uint16_t>(month));
    t.setDay(static_cast<uint16_t>(day));
    t.setHour(static_cast<uint16_t>(hour));
    t.setMinute(static_cast<uint16_t>(minute));
    t.setSecond(static_cast<uint16_t>(second));
    return t;
}

// The ten attributes of such a time, as the time mapper writes them.
inline std::string calendarText(int year, int month, int day, int hour, int minute = 0, int second = 0)
{
    return "TimeZone=\"0\" DaylightSavingTime=\"0\" Year=\"" + std::to_string(year) + "\" Month=\"" +
           std::to_string(month) + "\" Day=\"" + std::to_string(day) + "\" DayOfWeek=\"0\" Hour=\"" +
           std::to_string(hour) + "\" Minute=\"" + std::to_string(minute) + "\" Second=\"" +
           std::to_string(second) + "\" Milliseconds=\"0\"";
}

inline const std::string kZeroTime = calendarText(0, 0, 0, 0);
} // namespace rt
