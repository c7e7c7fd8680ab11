// Number texts of the XML layer: printing as "%f" in the "C" locale without a
// fixed buffer, locale-independent parsing, saturation.

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "DomainXmlText.h"

namespace
{
using namespace kv::xmltext;

// The cases cover rounding at the sixth decimal (0.0000004 rounds down, 0.0000006 rounds up).
// Negative zero and tiny negatives keep their sign, and infinities print as inf and -inf.
TEST(XmlText, DoublesPrintWithSixDecimals)
{
    struct Case
    {
        double value;
        const char* text;
    } cases[] = {
        {1.5, "1.500000"},
        {-0.25, "-0.250000"},
        {0.0, "0.000000"},
        {-0.0, "-0.000000"},
        {25.0, "25.000000"},
        {0.0000004, "0.000000"},
        {0.0000006, "0.000001"},
        {123456789.125, "123456789.125000"},
        {-1e-9, "-0.000000"},
        {std::numeric_limits<double>::infinity(), "inf"},
        {-std::numeric_limits<double>::infinity(), "-inf"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatDouble(c.value), c.text) << c.value;
}

TEST(XmlText, LongValuesAreNotCut)
{
    // A 100-byte buffer would overflow on these; the text has every digit.
    const std::string big = formatDouble(1e300);
    // 1e300 has 301 integer digits, plus the point and six decimals: 301 + 7 = 308 characters.
    EXPECT_EQ(big.size(), 301u + 7u);
    EXPECT_EQ(big.substr(0, 4), "1000");
    EXPECT_EQ(big.substr(big.size() - 7), ".000000");
    const std::string most = formatDouble(-std::numeric_limits<double>::max());
    // The largest double has 309 integer digits. With the minus sign and ".000000" that makes 1 +
    // 309 + 7 characters.
    EXPECT_EQ(most.size(), 1u + 309u + 7u);
}

TEST(XmlText, MatchesPrintfInTheCLocale)
{
    const double values[] = {3.14159265358979, 2.5e-3, 1e15, 9.9999995, 0.1, 1.0 / 3.0, 4503599627370497.0,
                             -123.456789, 5e-7, 1e22, 6.02214076e23};
    for (double v : values) {
        // snprintf with "%f" into a 512-byte buffer gives the reference text. All these values fit
        // in it, and formatDouble must match it exactly.
        char expected[512];
        std::snprintf(expected, sizeof expected, "%f", v);
        EXPECT_EQ(formatDouble(v), expected) << v;
    }
}

// Reading stops at the first character that cannot continue a number, so "1,5" gives 1 and
// "1.5abc" gives 1.5. Hex such as "0x10" reads as 16. Text with no number at all returns false and
// leaves the value untouched.
TEST(XmlText, ParsesLikeScanfInTheCLocale)
{
    struct Case
    {
        const char* text;
        bool scanned;
        double value;
    } cases[] = {
        {"25.5", true, 25.5},   {"  -1e3", true, -1000.0}, {"1.5abc", true, 1.5},
        {"0x10", true, 16.0},   {"+2", true, 2.0},         {"abc", false, 0.0},
        {"", false, 0.0},       {"1,5", true, 1.0},        {".5", true, 0.5},
    };
    for (const Case& c : cases) {
        // The preset 99 shows whether a failed scan wrote to the value.
        double value = 99;
        EXPECT_EQ(parseDouble(c.text, value), c.scanned) << c.text;
        EXPECT_EQ(value, c.scanned ? c.value : 99.0) << c.text;
    }
    double inf = 0;
    EXPECT_TRUE(parseDouble("inf", inf));
    EXPECT_TRUE(std::isinf(inf));
    float f = 0;
    // 0.1 has no exact binary form, so equality with 0.1f checks that the result is rounded to
    // float the same way as the literal.
    EXPECT_TRUE(parseFloat("0.1", f));
    EXPECT_EQ(f, 0.1f);
}

TEST(XmlText, IntegersSaturate)
{
    EXPECT_EQ(parseInt32("2147483648"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(parseInt32("-2147483649"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(parseInt32("12abc"), 12);
    EXPECT_EQ(parseInt32("abc"), 0);
    EXPECT_EQ(parseInt32("\t\n 42"), 42);
    // A sign followed by a space is not a number, so the result is 0.
    EXPECT_EQ(parseInt32("- 1"), 0);
    EXPECT_EQ(parseInt64("9223372036854775808"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(parseInt64("-9223372036854775809"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(parseInt64("1099511627781"), 1099511627781LL);
}

TEST(XmlText, NothingDependsOnTheProcessLocale)
{
    const char* names[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "de_DE"};
    const char* chosen = nullptr;
    for (const char* name : names) {
        // Several names are tried because a locale may be installed under different spellings. The
        // first one setlocale accepts becomes the process locale.
        if (std::setlocale(LC_ALL, name) != nullptr) {
            chosen = name;
            break;
        }
    }
    if (chosen == nullptr) {
        // scripts/install-deps.sh generates de_DE.UTF-8; under CI=true a
        // machine without it fails here rather than skipping in silence.
        const char* ci = std::getenv("CI");
        if (ci != nullptr && std::string(ci) == "true")
            GTEST_FAIL() << "no locale with a decimal comma is installed (scripts/install-deps.sh makes de_DE.UTF-8)";
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    // Under a decimal-comma locale the text still uses a point, both when written and when read.
    EXPECT_EQ(formatDouble(1.5), "1.500000");
    double value = 0;
    EXPECT_TRUE(parseDouble("2.25", value));
    EXPECT_EQ(value, 2.25);
    // Restores "C" so later tests in the same process do not run under the changed locale. An
    // EXPECT failure above does not stop the test, so this line is still reached.
    std::setlocale(LC_ALL, "C");
}
} // namespace
