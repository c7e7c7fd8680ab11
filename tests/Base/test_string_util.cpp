/*
 * Tests the string helpers: integer parsing that reads a leading decimal number like atoi but
 * clamps it to the type's range, integer formatting that replaces its output text,
 * case-insensitive reading of the two boolean words, and splitting that appends pieces to a list.
 * It also tests the process-wide texts and the thread-channel name. Most tests are tables of input
 * and expected result checked in a loop, each failure message naming the input. The channel-name
 * test needs that nothing earlier in the process has set the name, since it can be set only once.
 */
#include "StringUtil.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

TEST(StringUtilTest, StringToIntReadsLikeAtoiAndSaturates)
{
    struct Case
    {
        const char* text;
        int value;
    };
    // The cases cover leading whitespace, one optional sign, trailing text, no digits, and
    // clamping: "2147483648" is one past INT_MAX and reads as INT_MAX. "0x1A" reads 0 because
    // reading stops at the x.
    const Case cases[] = {
        {"42abc", 42},
        {"  -7", -7},
        {"abc", 0},
        {"", 0},
        {"0", 0},
        {"x", 0},
        {"+5", 5},
        {"\t\n\v\f\r 12", 12},
        {"- 5", 0},
        {"+-5", 0},
        {"12 34", 12},
        {"0x1A", 0},
        {"007", 7},
        {"2147483647", INT_MAX},
        {"2147483648", INT_MAX},
        {"-2147483648", INT_MIN},
        {"-2147483649", INT_MIN},
        {"99999999999999999999999999", INT_MAX},
        {"-99999999999999999999999999", INT_MIN},
    };
    for (const Case& c : cases) {
        // The start value 12345 shows that every text overwrites it, even "abc" (which gives 0),
        // and the call reports true even when there are no digits.
        int value = 12345;
        EXPECT_TRUE(stringToInt(c.text, value)) << c.text;
        EXPECT_EQ(value, c.value) << '"' << c.text << '"';
        // The one-argument overload must give the same value as the out-parameter form.
        EXPECT_EQ(stringToInt(std::string(c.text)), c.value) << c.text;
    }
}

TEST(StringUtilTest, StringToInt64ReadsTheFullRange)
{
    struct Case
    {
        const char* text;
        std::int64_t value;
    };
    const Case cases[] = {
        {"4294967296", 4294967296LL},
        {"-4294967296", -4294967296LL},
        {"9223372036854775807", INT64_MAX},
        {"9223372036854775808", INT64_MAX},
        {"-9223372036854775808", INT64_MIN},
        {"-9223372036854775809", INT64_MIN},
        {"12x", 12},
        {"x", 0},
    };
    for (const Case& c : cases) {
        // Starting at 1 shows that "x" really writes 0 rather than leaving the value alone.
        std::int64_t value = 1;
        EXPECT_TRUE(stringToInt64(c.text, value));
        EXPECT_EQ(value, c.value) << c.text;
    }
}

TEST(StringUtilTest, IntToStringReplacesTheText)
{
    struct Case
    {
        int value;
        const char* text;
    };
    const Case cases[] = {{INT_MIN, "-2147483648"}, {0, "0"}, {INT_MAX, "2147483647"}, {-1, "-1"}, {30001, "30001"}};
    for (const Case& c : cases) {
        // The old content shows that the text is replaced, not appended to.
        std::string text = "previous content";
        EXPECT_TRUE(intToString(c.value, text));
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(intToString(c.value), c.text);
    }
    // INT64_MIN is checked on its own because its magnitude does not fit in a positive int64.
    EXPECT_EQ(int64ToString(INT64_MIN), "-9223372036854775808");
    EXPECT_EQ(int64ToString(4294967296LL), "4294967296");
}

TEST(StringUtilTest, StringToBoolTakesOnlyTheTwoWords)
{
    struct Case
    {
        const char* text;
        bool matches;
        bool value;
    };
    const Case cases[] = {
        {"true", true, true},   {"TRUE", true, true},   {"True", true, true},    {"tRuE", true, true},
        {"false", true, false}, {"FALSE", true, false}, {"False", true, false},  {"yes", false, false},
        {"1", false, false},    {" true", false, false}, {"true ", false, false}, {"", false, false},
        {"tru", false, false},  {"truee", false, false}, {"falsehood", false, false},
    };
    for (const Case& c : cases) {
        // Each case runs with both start values, so a non-match is shown to leave the value
        // exactly as it was.
        for (bool start : {false, true}) {
            bool value = start;
            EXPECT_EQ(stringToBool(c.text, value), c.matches) << '"' << c.text << '"';
            EXPECT_EQ(value, c.matches ? c.value : start) << '"' << c.text << '"';
        }
    }
    // A text with an embedded zero byte is not the word.
    bool value = false;
    // The length 6 keeps the zero byte and the "x" in the string; a comparison that stopped at the
    // zero byte would wrongly see "true".
    EXPECT_FALSE(stringToBool(std::string("true\0x", 6), value));
}

TEST(StringUtilTest, SplitStringCutsAtEveryDelimiter)
{
    using Pieces = std::vector<std::string>;
    struct Case
    {
        const char* text;
        const char* delimiter;
        Pieces pieces;
    };
    // "aaa" at "aa" gives "" and "a": the match at 0 is cut, the search goes on after it, and the
    // lone "a" is left over. An empty text gives no pieces, and an empty delimiter gives the whole
    // text as one piece.
    const Case cases[] = {
        {"1,2,3", ",", {"1", "2", "3"}},
        {"1,,3", ",", {"1", "", "3"}},
        {"1,2,", ",", {"1", "2", ""}},
        {",1", ",", {"", "1"}},
        {",", ",", {"", ""}},
        {"5", ",", {"5"}},
        {"aaa", "aa", {"", "a"}},
        {"a--b--c", "--", {"a", "b", "c"}},
        {"", ",", {}},
        {"a,b", "", {"a,b"}},
    };
    for (const Case& c : cases) {
        Pieces pieces;
        splitString(c.text, pieces, c.delimiter);
        EXPECT_EQ(pieces, c.pieces) << '"' << c.text << "\" at \"" << c.delimiter << '"';
    }
}

TEST(StringUtilTest, SplitStringAppendsToTheList)
{
    std::vector<std::string> pieces{"held"};
    splitString("1,2,3", pieces, ",");
    EXPECT_EQ(pieces, (std::vector<std::string>{"held", "1", "2", "3"}));
    // An empty text adds nothing, so the list keeps its 4 entries.
    splitString("", pieces, ",");
    EXPECT_EQ(pieces.size(), 4u);
}

// Joining, splitting and parsing again must give back the same values, including INT_MAX and a
// negative number.
TEST(StringUtilTest, IntListRoundTripsThroughOneText)
{
    const std::vector<int> values{1, 2, 3, -40, 2147483647};
    std::string joined;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            joined += ",";
        joined += intToString(values[i]);
    }
    EXPECT_EQ(joined, "1,2,3,-40,2147483647");
    std::vector<std::string> pieces;
    splitString(joined, pieces, ",");
    std::vector<int> back;
    for (const std::string& piece : pieces)
        back.push_back(stringToInt(piece));
    EXPECT_EQ(back, values);
}

TEST(StringUtilTest, ProcessTexts)
{
    const ProcessTexts& texts = processTexts();
    EXPECT_EQ(texts.alarmPushServerTag, "AlarmPushServerAddress");
    EXPECT_EQ(texts.alarmServerNameAttr, "AlarmServerDNS");
    EXPECT_EQ(texts.apiKeyAttr, "ApiKey");
    EXPECT_EQ(texts.appTokenListTag, "AppTokenList");
    EXPECT_EQ(texts.alarmPushParamTag, "AlarmPushParam");
    EXPECT_EQ(texts.channelIdAttr, "ChannelID");
    EXPECT_EQ(texts.systemTypeAttr, "SystemType");
    EXPECT_EQ(texts.privateKeyPassPhrase, "");
    // Both calls must return the same object, not a fresh copy each time.
    EXPECT_EQ(&processTexts(), &texts);
}

TEST(StringUtilTest, ThreadChannelNameIsSetOnce)
{
    setThreadChannelNameIfEmpty("/tmp/threadchannel");
    EXPECT_EQ(threadChannelName(), "/tmp/threadchannel");
    // A second call reports false and leaves the first name in place.
    EXPECT_FALSE(setThreadChannelNameIfEmpty("/tmp/other"));
    EXPECT_EQ(threadChannelName(), "/tmp/threadchannel");
}
