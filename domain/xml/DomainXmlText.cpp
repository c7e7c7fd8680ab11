/*
 * Converts attribute texts to and from numbers and bools without consulting the process locale.
 * Integers are scanned by hand: scanMagnitude reads a sign and digits into an unsigned magnitude
 * capped one above the type's maximum, and the callers map that magnitude onto the signed range.
 * Floating-point texts are scanned with strtod_l and strtof_l under a "C" locale created once.
 * Numbers are written with std::to_chars, which never uses a locale.
 */
#include "DomainXmlText.h"

#include <charconv>
#include <clocale>
#include <cstdlib>
#include <limits>
#include <locale.h>

namespace kv::xmltext
{
namespace
{
bool isSpace(char c) noexcept
{
    // These are the six characters isspace accepts in the "C" locale, tested directly so the
    // process locale has no effect.
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Sign and magnitude of the leading number, the magnitude capped at `cap`.
template <class U>
U scanMagnitude(const char*& p, bool& negative, U cap) noexcept
{
    while (isSpace(*p))
        ++p;
    negative = false;
    if (*p == '+' || *p == '-') {
        negative = (*p == '-');
        ++p;
    }
    U magnitude = 0;
    while (*p >= '0' && *p <= '9') {
        const U digit = static_cast<U>(*p - '0');
        // Checking before multiplying keeps the magnitude at or below cap; with cap 2147483648,
        // the digits 3000000000 stop at 2147483648, and further digits keep it there.
        if (magnitude > (cap - digit) / 10)
            magnitude = cap;  // saturated; keep consuming digits
        else
            magnitude = magnitude * 10 + digit;
        ++p;
    }
    return magnitude;
}

char lowerAscii(char c) noexcept
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalsIgnoreCase(const char* text, const char* word) noexcept
{
    // `word` must be lower case; the loop stops on the first mismatch, so a shorter text fails at
    // its zero byte, and a longer one such as "trueX" fails at the final check.
    for (; *word != '\0'; ++text, ++word) {
        if (lowerAscii(*text) != *word)
            return false;
    }
    return *text == '\0';
}

locale_t cLocale() noexcept
{
    // Created on the first call and kept for the life of the process; C++ runs this initialization
    // once even when several threads call it together.
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}
} // namespace

std::int32_t parseInt32(const char* text) noexcept
{
    if (text == nullptr)
        return 0;
    bool negative = false;
    // The magnitude of INT32_MIN is one more than INT32_MAX.
    const std::uint64_t cap = 2147483648ull;
    const std::uint64_t m = scanMagnitude<std::uint64_t>(text, negative, cap);
    // When negative, a magnitude equal to cap is exactly INT32_MIN; when positive, it means the
    // text exceeded INT32_MAX. For example, "-2147483648" gives the minimum and "2147483648" gives
    // 2147483647.
    if (negative)
        return m >= cap ? std::numeric_limits<std::int32_t>::min() : -static_cast<std::int32_t>(m);
    return m >= cap ? std::numeric_limits<std::int32_t>::max() : static_cast<std::int32_t>(m);
}

std::int64_t parseInt64(const char* text) noexcept
{
    if (text == nullptr)
        return 0;
    bool negative = false;
    const std::uint64_t cap = 9223372036854775808ull;
    const std::uint64_t m = scanMagnitude<std::uint64_t>(text, negative, cap);
    if (negative)
        return m >= cap ? std::numeric_limits<std::int64_t>::min() : -static_cast<std::int64_t>(m);
    return m >= cap ? std::numeric_limits<std::int64_t>::max() : static_cast<std::int64_t>(m);
}

bool parseBool(const char* text, bool& value) noexcept
{
    if (text == nullptr)
        return false;
    if (equalsIgnoreCase(text, "true")) {
        value = true;
        return true;
    }
    if (equalsIgnoreCase(text, "false")) {
        value = false;
        return true;
    }
    return false;
}

bool parseDouble(const char* text, double& value) noexcept
{
    if (text == nullptr)
        return false;
    char* end = nullptr;
    const double v = strtod_l(text, &end, cLocale());
    // strtod_l leaves end at text when no number is found (for example, for "abc"), and `value`
    // then stays unchanged.
    if (end == text)
        return false;
    value = v;
    return true;
}

bool parseFloat(const char* text, float& value) noexcept
{
    if (text == nullptr)
        return false;
    char* end = nullptr;
    const float v = strtof_l(text, &end, cLocale());
    if (end == text)
        return false;
    value = v;
    return true;
}

int formatInt64(std::int64_t value, char (&buffer)[kIntTextMax]) noexcept
{
    // The last byte of the buffer is held back for the terminating zero.
    const auto r = std::to_chars(buffer, buffer + kIntTextMax - 1, value);
    *r.ptr = '\0';
    return static_cast<int>(r.ptr - buffer);
}

int formatDouble(double value, char (&buffer)[kDoubleTextMax]) noexcept
{
    // The longest "%f" text of a double is the sign, 309 digits, the point
    // and six decimals; the buffer holds it with room to spare.
    const auto r = std::to_chars(buffer, buffer + kDoubleTextMax - 1, value,
                                 std::chars_format::fixed, 6);
    // If the text does not fit, the buffer becomes an empty string and 0 is returned; otherwise
    // 1.5 gives "1.500000", length 8.
    if (r.ec != std::errc()) {
        buffer[0] = '\0';
        return 0;
    }
    *r.ptr = '\0';
    return static_cast<int>(r.ptr - buffer);
}

std::string formatDouble(double value)
{
    char buffer[kDoubleTextMax];
    const int n = formatDouble(value, buffer);
    return std::string(buffer, static_cast<std::size_t>(n));
}
} // namespace kv::xmltext
