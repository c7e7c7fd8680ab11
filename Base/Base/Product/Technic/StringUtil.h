#pragma once
// Text conversions, the string split, and the process-wide text constants.
// Nothing here depends on the process locale.

#include <cstdint>
#include <string>
#include <vector>

// Leading white space, an optional sign, then decimal digits up to the first
// other character; the value saturates to the int range. A text that does not
// start with a number gives 0. Always returns true.
bool stringToInt(const std::string& text, int& value);
int stringToInt(const std::string& text);
// The same over the int64 range.
bool stringToInt64(const std::string& text, std::int64_t& value);

// The decimal text of `value` ("%d"); replaces the former content. Always true.
bool intToString(int value, std::string& text);
std::string intToString(int value);
std::string int64ToString(std::int64_t value);

// "true" or "false" in any letter case (the whole text) sets `value` and
// returns true; any other text returns false and leaves `value` unchanged.
bool stringToBool(const std::string& text, bool& value);

// Appends the pieces of `text` cut at every occurrence of `delimiter` to
// `pieces` (which is not cleared). A text with k delimiters gives k+1 pieces,
// empty ones included; an empty text appends nothing; an empty delimiter
// appends the whole text as one piece.
void splitString(const std::string& text, std::vector<std::string>& pieces,
                 const std::string& delimiter);

// Process-wide texts. They are built before main starts (and on first use,
// should a static constructor of another file ask earlier) and destroyed at
// exit in the reverse order of construction; none changes afterwards.
//
// Start-up seam: the search tool's application object is not built here;
// the desktop application builds it in its own main routine.
struct ProcessTexts
{
    const std::string alarmPushServerTag{"AlarmPushServerAddress"};
    const std::string alarmServerNameAttr{"AlarmServerDNS"};
    const std::string apiKeyAttr{"ApiKey"};       // the attribute's name, not a key
    const std::string appTokenListTag{"AppTokenList"};
    const std::string alarmPushParamTag{"AlarmPushParam"};
    const std::string channelIdAttr{"ChannelID"};
    const std::string systemTypeAttr{"SystemType"};
    // Pass phrase handed to the PEM reader for private keys; empty.
    const std::string privateKeyPassPhrase{};
};
const ProcessTexts& processTexts();

// The thread-channel name: empty until a periodic thread sets it once
// (to "/tmp/threadchannel"). Thread-safe.
std::string threadChannelName();
void setThreadChannelName(const std::string& name);
// Sets the name when it is still empty; true when this call set it.
bool setThreadChannelNameIfEmpty(const std::string& name);
