/*
 * Converts between the monotonic millisecond clock and TimeValue's seconds and microseconds.
 * getCurrentTime reads the clock through currentTimeMillis and timeValueFromMilliseconds, and
 * sleepFor goes back through toMilliseconds.
 */
#include "TimeValue.h"

#include <chrono>
#include <cstdint>
#include <limits>
#include <thread>

TimeValue::TimeValue(int s, int us)
    : seconds(s > 0 ? s : 0), microseconds(us > 0 ? us : 0)
{
}

std::int64_t currentTimeMillis()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

TimeValue timeValueFromMilliseconds(std::int64_t ms)
{
    TimeValue value;
    if (ms <= 0)
        return value;
    const std::int64_t s = ms / 1000;
    constexpr std::int64_t maxSeconds = std::numeric_limits<std::int32_t>::max();
    // 2500 ms gives 2 s here and 500000 us below. Seconds past the int32 maximum are clamped, so
    // the cast cannot wrap.
    value.seconds = static_cast<std::int32_t>(s < maxSeconds ? s : maxSeconds);
    value.microseconds = static_cast<std::int32_t>((ms % 1000) * 1000);
    return value;
}

std::int64_t toMilliseconds(const TimeValue& span)
{
    // Widening before the multiply keeps int32-max seconds times 1000 in range. A sub-millisecond
    // part such as 999 us adds nothing.
    return static_cast<std::int64_t>(span.seconds) * 1000 + span.microseconds / 1000;
}

void getCurrentTime(TimeValue& out)
{
    out = timeValueFromMilliseconds(currentTimeMillis());
}

TimeValue getCurrentTime()
{
    return timeValueFromMilliseconds(currentTimeMillis());
}

void sleepFor(const TimeValue& span)
{
    const std::int64_t ms = toMilliseconds(span);
    // A zero span, or one with negative fields set directly, returns at once without sleeping.
    if (ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}
