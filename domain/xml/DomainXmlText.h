#pragma once
// Attribute text conversions of the XML layer, independent of the process
// locale. Used by DomainXmlNode and by the record engine.

#include <cstdint>
#include <string>

namespace kv::xmltext
{
// Leading white space, an optional sign, then decimal digits up to the first
// other character; saturated to the int32 range. No number gives 0.
std::int32_t parseInt32(const char* text) noexcept;
// The same over the int64 range.
std::int64_t parseInt64(const char* text) noexcept;
// "true" or "false" in any ASCII letter case (the whole text): sets `value`
// and returns true. Any other text returns false and leaves `value`.
bool parseBool(const char* text, bool& value) noexcept;
// Scans a number as "%lf" / "%f" would in the "C" locale (leading white
// space, sign, decimal or hexadecimal forms, inf and nan). True and `value`
// set when a number was scanned; false and `value` unchanged otherwise.
bool parseDouble(const char* text, double& value) noexcept;
bool parseFloat(const char* text, float& value) noexcept;

// Decimal texts of integers ("%d", "%lld").
// The buffer receives the text and a terminating NUL; returns its length.
constexpr int kIntTextMax = 24;
int formatInt64(std::int64_t value, char (&buffer)[kIntTextMax]) noexcept;

// "%f" of the value in the "C" locale: fixed notation with six decimals, as
// long as the value needs (1e300 gives 301 digits before the point).
std::string formatDouble(double value);
// Into a caller's buffer large enough for any double; returns the length.
constexpr int kDoubleTextMax = 400;
int formatDouble(double value, char (&buffer)[kDoubleTextMax]) noexcept;
} // namespace kv::xmltext
