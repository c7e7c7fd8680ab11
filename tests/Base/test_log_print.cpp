/*
 * Tests logPrint, the levelled trace printer, and its process-wide settings: an on/off switch, a
 * threshold level and a filter of source file names. Every test starts and ends with
 * resetTraceSettings, so settings never carry over. printed runs a call with standard output
 * captured and returns the printed text while storing the call's result. With these, the tests fix
 * when logPrint returns the text length, 0 or -1, and when it prints.
 */
#include "LogPrint.h"
#include "StdoutCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace
{
class LogPrintTest : public testing::Test
{
protected:
    void SetUp() override { resetTraceSettings(); }
    void TearDown() override { resetTraceSettings(); }
};

// captured's own return value is the captured text, so the call's result comes back through the
// reference.
template <class F>
std::string printed(F&& call, int& result)
{
    return captured([&] { result = call(); });
}
} // namespace

TEST_F(LogPrintTest, DefaultsPrintNothing)
{
    // By default the threshold is 0 and tracing is on, so no level from 1 to 3 passes and the
    // result is 0.
    EXPECT_EQ(traceThreshold(), 0);
    EXPECT_TRUE(traceEnabled());
    for (int level = 1; level <= 3; ++level) {
        int result = -99;
        EXPECT_EQ(printed([&] { return logPrint(level, "a.cpp", "level %d\n", level); }, result), "");
        EXPECT_EQ(result, 0);
    }
}

TEST_F(LogPrintTest, RaisedThresholdPrintsTheFormattedText)
{
    setTraceThreshold(3);
    int result = 0;
    EXPECT_EQ(printed([] { return logPrint(3, "a.cpp", "recv:nPayloadLength =%d\n\n", 16); }, result),
              "recv:nPayloadLength =16\n\n");
    // The result is the formatted length: "recv:nPayloadLength =16" is 23 characters, and the two
    // newlines make 25.
    EXPECT_EQ(result, 25);
    EXPECT_EQ(printed([] { return logPrint(1, "a.cpp", "no line feed"); }, result), "no line feed");
    EXPECT_EQ(result, 12);
    // Level 4 is above threshold 3, so nothing is printed and the result is 0.
    EXPECT_EQ(printed([] { return logPrint(4, "a.cpp", "too high %d\n", 4); }, result), "");
    EXPECT_EQ(result, 0);
}

TEST_F(LogPrintTest, SwitchedOffPrintsNothing)
{
    setTraceThreshold(3);
    setTraceEnabled(false);
    int result = -99;
    EXPECT_EQ(printed([] { return logPrint(1, "a.cpp", "x\n"); }, result), "");
    // When switched off, the result is 0, not the length.
    EXPECT_EQ(result, 0);
}

TEST_F(LogPrintTest, EmptyTextReturnsZeroAndPrintsNothing)
{
    setTraceThreshold(3);
    int result = -99;
    EXPECT_EQ(printed([] { return logPrint(3, "a.cpp", "%s", ""); }, result), "");
    EXPECT_EQ(result, 0);
}

TEST_F(LogPrintTest, LongTextIsCutAfter2047Characters)
{
    setTraceThreshold(3);
    const std::string long3000(3000, 'q');
    int result = 0;
    // Longer text is cut to 2047 printed characters and the result becomes -1; text of exactly
    // 2047 fits and returns its length.
    EXPECT_EQ(printed([&] { return logPrint(3, "a.cpp", "%s", long3000.c_str()); }, result),
              std::string(2047, 'q'));
    EXPECT_EQ(result, -1);

    const std::string exact(2047, 'r');
    EXPECT_EQ(printed([&] { return logPrint(3, "a.cpp", "%s", exact.c_str()); }, result), exact);
    EXPECT_EQ(result, 2047);
}

TEST_F(LogPrintTest, PercentSignsInTheTextArePrintedAsTheyAre)
{
    setTraceThreshold(3);
    int result = 0;
    // The formatted text is printed as data, so the "%d" inside it is not read as another format;
    // the result is its 8 characters.
    EXPECT_EQ(printed([] { return logPrint(2, "a.cpp", "%s", "100%d %s"); }, result), "100%d %s");
    EXPECT_EQ(result, 8);
}

TEST_F(LogPrintTest, TextEndsAtAZeroByte)
{
    setTraceThreshold(3);
    int result = 0;
    // The length counts the whole formatting: a, b, the zero byte, d, e and newline make 6, but
    // printing stops at the zero byte.
    EXPECT_EQ(printed([] { return logPrint(3, "a.cpp", "ab%cde\n", 0); }, result), "ab");
    EXPECT_EQ(result, 6);
    EXPECT_EQ(printed([] { return logPrint(3, "a.cpp", "%c", 0); }, result), "");
    EXPECT_EQ(result, 1);
}

TEST_F(LogPrintTest, FilterListsTheSourceFilesThatPrint)
{
    setTraceThreshold(3);
    struct Case
    {
        const char* name;
        std::vector<const char*> filter;
        const char* file;
        bool prints;
    };
    // Names are matched whole and case-sensitively, a null entry ends the list, and a null source
    // file never matches.
    const Case cases[] = {
        {"listed file", {"Parser.cpp"}, "Parser.cpp", true},
        {"other file", {"Parser.cpp"}, "Socket.cpp", false},
        {"case matters", {"Parser.cpp"}, "parser.cpp", false},
        {"whole name only", {"Parser.cpp"}, "Parser.c", false},
        {"second entry", {"A.cpp", "Parser.cpp"}, "Parser.cpp", true},
        {"null entry stops the search", {"A.cpp", nullptr, "Parser.cpp"}, "Parser.cpp", false},
        {"null source file", {"A.cpp"}, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setTraceFilter(c.filter);
        int result = 0;
        const std::string out = printed([&] { return logPrint(3, c.file, "id=%d\n", 42); }, result);
        EXPECT_EQ(out, c.prints ? "id=42\n" : "");
        EXPECT_EQ(result, 6);   // the length, printed or not
    }
    // After the filter is cleared, any file prints again.
    clearTraceFilter();
    int result = 0;
    EXPECT_EQ(printed([] { return logPrint(3, "Any.cpp", "x"); }, result), "x");
}

TEST_F(LogPrintTest, FilterKeepsAtMostFiftyNames)
{
    setTraceThreshold(3);
    std::vector<std::string> names;
    for (int i = 0; i < 51; ++i)
        names.push_back("f" + std::to_string(i) + ".cpp");
    std::vector<const char*> filter;
    for (const std::string& n : names)
        filter.push_back(n.c_str());
    setTraceFilter(filter);
    names.assign(names.size(), std::string("gone"));   // the settings keep copies
    int result = 0;
    // Only the first 50 names are kept, so f49, the 50th, prints and f50, the 51st, does not.
    EXPECT_EQ(printed([] { return logPrint(3, "f49.cpp", "y"); }, result), "y");
    EXPECT_EQ(printed([] { return logPrint(3, "f50.cpp", "y"); }, result), "");
}

TEST_F(LogPrintTest, ThreadsMayTraceWhileSettingsChange)
{
    setTraceThreshold(3);
    // busy.cpp is never in the filter, so the threads print nothing while the main thread keeps
    // rewriting the filter and threshold.
    setTraceFilter({"nobody.cpp"});
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([] {
            for (int i = 0; i < 2000; ++i)
                logPrint(3, "busy.cpp", "%d\n", i);
        });
    }
    for (int i = 0; i < 200; ++i) {
        setTraceFilter({"nobody.cpp", "other.cpp"});
        setTraceThreshold(i % 2 == 0 ? 3 : 2);
    }
    for (std::thread& t : threads)
        t.join();
    SUCCEED();
}

// tracePrints tells beforehand what logPrint then does: for every switch,
// level and filter, it is true exactly when the line reaches standard output.
TEST_F(LogPrintTest, TracePrintsAgreesWithWhatLogPrintPrints)
{
    const struct
    {
        const char* what;
        bool enabled;
        int threshold;
        std::vector<const char*> filter;
    } settings[] = {
        {"defaults", true, 0, {}},
        {"level 2", true, 2, {}},
        {"switched off", false, 3, {}},
        {"filter of a.cpp", true, 3, {"a.cpp"}},
        {"filter of others", true, 3, {"b.cpp", "c.cpp"}},
        {"filter ended by a null entry", true, 3, {"b.cpp", nullptr, "a.cpp"}},
    };
    for (const auto& s : settings) {
        SCOPED_TRACE(s.what);
        resetTraceSettings();
        setTraceEnabled(s.enabled);
        setTraceThreshold(s.threshold);
        setTraceFilter(s.filter);
        for (const char* file : {"a.cpp", "b.cpp"}) {
            for (int level = 1; level <= 3; ++level) {
                SCOPED_TRACE(std::string(file) + " at level " + std::to_string(level));
                int result = 0;
                // The prediction is taken before the print, so both see the same settings.
                const bool willPrint = tracePrints(level, file);
                EXPECT_EQ(willPrint, !printed([&] { return logPrint(level, file, "line\n"); }, result).empty());
            }
        }
    }
}
