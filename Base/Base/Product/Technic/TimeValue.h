#pragma once
// Time values of the base library: a count of seconds and microseconds, used
// for "now" (time since an arbitrary fixed point, from a monotonic millisecond
// clock) and for spans to sleep.

#include <cstdint>

struct TimeValue
{
    std::int32_t seconds = 0;
    // The sub-second part; not normalised (1,000,000 or more stays as given).
    std::int32_t microseconds = 0;

    TimeValue() = default;
    // Each value is stored unchanged when greater than 0, else 0.
    TimeValue(int seconds, int microseconds);
};

// The monotonic clock in milliseconds (steady; never wraps, never goes back).
std::int64_t currentTimeMillis();

// `ms` milliseconds as a TimeValue: whole seconds and the remainder in
// microseconds (1234 ms -> 1 s 234000 us). Negative values give 0 and 0;
// seconds beyond the int32 range saturate.
TimeValue timeValueFromMilliseconds(std::int64_t ms);

// seconds * 1000 + microseconds / 1000, computed without overflow.
std::int64_t toMilliseconds(const TimeValue& span);

// Fills `out` with the monotonic clock (see currentTimeMillis).
void getCurrentTime(TimeValue& out);
TimeValue getCurrentTime();

// Sleeps toMilliseconds(span) milliseconds.
void sleepFor(const TimeValue& span);
