#pragma once
// Conversions shared by the analytics records.

#include <cmath>
#include <cstdint>
#include <limits>

namespace kv::analytics
{
// A float value as an int32, truncated toward zero and saturated to the int32
// range; NaN gives 0.
inline std::int32_t truncatedInt(double value) noexcept
{
    if (std::isnan(value))
        return 0;
    if (value >= 2147483647.0)
        return std::numeric_limits<std::int32_t>::max();
    if (value <= -2147483648.0)
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}
} // namespace kv::analytics
