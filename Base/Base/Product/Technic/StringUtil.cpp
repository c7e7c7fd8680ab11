/*
 * Converts between text and integers or booleans, splits text on a delimiter, and keeps one
 * process-wide channel name behind a mutex. Integer parsing reads like atoi but clamps to the
 * target type's range.
 */
#include "StringUtil.h"

#include <cstdio>
#include <limits>
#include <mutex>

namespace
{
bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// atoi-style reading, saturated to [lowest, highest].
std::int64_t parseSaturated(const std::string& text, std::int64_t lowest, std::int64_t highest)
{
    // Leading white space and one sign are skipped, and reading stops at the first non-digit. So "
    // -12ab" gives -12, and text with no digits gives 0.
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && isSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Accumulate towards the sign's side so that the lowest value fits.
    std::int64_t value = 0;
    for (; i < n && isDigit(text[i]); ++i) {
        const int digit = text[i] - '0';
        if (negative) {
            // Division truncates toward zero. For int, value -214748364 with digit 8 gives limit
            // -214748364 and reaches -2147483648. Digit 9 gives -214748363, so the value
            // saturates.
            if (value < (lowest + digit) / 10) {
                value = lowest;
                break;
            }
            value = value * 10 - digit;
            if (value < lowest) {
                value = lowest;
                break;
            }
        } else {
            // For int, value 214748364 with digit 8 gives limit 214748363, so the result saturates
            // at 2147483647.
            if (value > (highest - digit) / 10) {
                value = highest;
                break;
            }
            value = value * 10 + digit;
            if (value > highest) {
                value = highest;
                break;
            }
        }
    }
    return value;
}

std::mutex& threadChannelMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::string& threadChannelText()
{
    static std::string text;
    return text;
}

// Builds the process-wide texts before main starts.
struct ProcessTextsStartup
{
    // Calling both getters constructs their statics during this file's static initialisation.
    ProcessTextsStartup()
    {
        processTexts();
        threadChannelText();
    }
} const processTextsStartup;
} // namespace

bool stringToInt(const std::string& text, int& value)
{
    // Returns true for any text; "99999999999" becomes 2147483647.
    value = static_cast<int>(parseSaturated(text, std::numeric_limits<int>::min(),
                                            std::numeric_limits<int>::max()));
    return true;
}

int stringToInt(const std::string& text)
{
    int value = 0;
    stringToInt(text, value);
    return value;
}

bool stringToInt64(const std::string& text, std::int64_t& value)
{
    value = parseSaturated(text, std::numeric_limits<std::int64_t>::min(),
                           std::numeric_limits<std::int64_t>::max());
    return true;
}

bool intToString(int value, std::string& text)
{
    char buffer[32] = {};
    std::snprintf(buffer, sizeof buffer, "%d", value);
    text = buffer;
    return true;
}

std::string intToString(int value)
{
    std::string text;
    intToString(value, text);
    return text;
}

std::string int64ToString(std::int64_t value)
{
    char buffer[32] = {};
    std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(value));
    return buffer;
}

static bool equalsIgnoringCase(const std::string& text, const char* word)
{
    std::size_t i = 0;
    for (; word[i] != '\0'; ++i) {
        if (i >= text.size())
            return false;
        char c = text[i];
        // Only the text is lowered, so word must be lower case: "TRUE" matches, " true" does not.
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != word[i])
            return false;
    }
    return i == text.size();
}

bool stringToBool(const std::string& text, bool& value)
{
    if (equalsIgnoringCase(text, "true")) {
        value = true;
        return true;
    }
    if (equalsIgnoringCase(text, "false")) {
        value = false;
        return true;
    }
    // On failure value is left unchanged.
    return false;
}

void splitString(const std::string& text, std::vector<std::string>& pieces,
                 const std::string& delimiter)
{
    // Pieces are appended to what the vector already holds.
    if (text.empty())
        return;
    if (delimiter.empty()) {
        pieces.push_back(text);
        return;
    }
    std::size_t start = 0;
    for (;;) {
        const std::size_t found = text.find(delimiter, start);
        if (found == std::string::npos) {
            pieces.push_back(text.substr(start));
            return;
        }
        pieces.push_back(text.substr(start, found - start));
        // Adjacent and trailing delimiters give empty pieces: "a,,b," split on "," yields "a", "",
        // "b", "".
        start = found + delimiter.size();
    }
}

const ProcessTexts& processTexts()
{
    static const ProcessTexts texts;
    return texts;
}

std::string threadChannelName()
{
    // One name for all threads; the returned copy is made under the lock.
    std::lock_guard<std::mutex> lock(threadChannelMutex());
    return threadChannelText();
}

void setThreadChannelName(const std::string& name)
{
    std::lock_guard<std::mutex> lock(threadChannelMutex());
    threadChannelText() = name;
}

bool setThreadChannelNameIfEmpty(const std::string& name)
{
    // Test and set under one lock, so only one of two racing callers sets the name.
    std::lock_guard<std::mutex> lock(threadChannelMutex());
    if (!threadChannelText().empty())
        return false;
    threadChannelText() = name;
    return true;
}
