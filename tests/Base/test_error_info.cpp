/*
 * Checks the error-code text table through both an ErrorInfo object and the free getErrorText
 * accessor. It covers the number of entries, exact texts, the fallback text for codes with no
 * entry, and lookups from two threads. Every comparison is of whole strings, so changing a table
 * text, even its spacing, means changing the expected value here too.
 */
#include "ErrorInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

TEST(ErrorInfo, HoldsAllCodes)
{
    // The count fixes the table size, so adding or removing a code must change this number.
    EXPECT_EQ(169, ErrorInfo::entryCount());
}

TEST(ErrorInfo, KnownTexts)
{
    // Each text is compared byte for byte, so the trailing, doubled and misplaced blanks marked
    // below are part of the expected values.
    const std::pair<int, std::string> cases[] = {
        {-2, "There is no enough memory available for allocating."},
        {-11, "The thread is running."},
        {-17, "It needn't the SSL encryption"},
        {-652, "General SOAP invoking error."},  // general group, far from its neighbours
        {-406, "Command version is incorrect."},
        {-207, "Cannot accept client's connecting request;Accepting connection failed."},
        {-232, "Cannot create data header; Creating data header failed"},
        {-234, "Failed to create data packet "},   // ends in a blank
        {-238, "Socket send again  without clog"},  // two blanks
        {-113, "Disk error,need to reboot device."},
        {-306, "Error occurred while executing database insertion;Database insertion error;"},
        {-501, "It's an unexpected response."},
        {-555, "Failed to Device decoder shortage."},
        {-702, "Failed to open record file ."},     // blank before the period
        {-752, "File seek failed."},
        {-753, "It is record invalid date."},
    };
    ErrorInfo info;
    // The code is streamed into the failure message, so a mismatch names the entry that differed.
    for (const auto& [code, text] : cases) EXPECT_EQ(text, info.getErrorInfo(code)) << code;
}

TEST(ErrorInfo, FullWidthSemicolon)
{
    // The separator is written as escaped bytes, so the check compares bytes and does not depend
    // on how the source file is encoded.
    EXPECT_EQ("Error occurred while analyzing RTP extend field\xEF\xBC\x9B"
              "RTP extend header error.",
              getErrorText(-235));
}

TEST(ErrorInfo, CodesWithoutEntryAreUnknown)
{
    ErrorInfo info;
    // The list mixes gaps between used codes, zero, a positive code and the lowest int, written as
    // -2147483647 - 1 because 2147483648 does not fit in an int.
    for (int code : {-1, -21, -111, -219, -554, -661, -663, -700, -754, 0, 5, -2147483647 - 1})
        EXPECT_EQ("Unknown Error.", info.getErrorInfo(code)) << code;
    // A miss after a hit does not keep the earlier text.
    EXPECT_EQ("Invalid parameter.", info.getErrorInfo(-8));
    EXPECT_EQ("Unknown Error.", info.getErrorInfo(-1));
}

TEST(ErrorInfo, AccessorUsesOneTable)
{
    // The free accessor must give the same texts as the object, including the fallback for a
    // positive code.
    EXPECT_EQ("Null Pointer was used.", getErrorText(-4));
    EXPECT_EQ("Unknown Error.", getErrorText(1));
}

TEST(ErrorInfo, ConcurrentLookupsEachGetTheirOwnText)
{
    ErrorInfo info;
    const std::string a = "Network socket was not created.";
    const std::string b = "Network socket cannot be created";
    int badA = 0;
    int badB = 0;
    // Mismatches are counted inside the threads and checked only after both joins.
    std::thread ta([&] {
        for (int i = 0; i < 2000; ++i) badA += info.getErrorInfo(-201) != a;
    });
    std::thread tb([&] {
        // Thread b alternates between the free accessor and the object shared with thread a, so
        // both lookup paths run at the same time as a's lookups.
        for (int i = 0; i < 2000; ++i) badB += getErrorText(-202) != b || info.getErrorInfo(-202) != b;
    });
    ta.join();
    tb.join();
    EXPECT_EQ(0, badA);
    EXPECT_EQ(0, badB);
}
