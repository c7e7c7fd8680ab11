// Alarm push: AlarmPushSwitchParam, AlarmPushServerAddress, AlarmPushParam and
// AppTokenList.

#include <gtest/gtest.h>

#include "AlarmPushParam.h"
#include "AlarmPushServerAddress.h"
#include "AlarmPushSwitchParam.h"
#include "AppTokenList.h"
#include "DomainVectorContainer.h"
#include "RecordTestSupport.h"

using namespace rt;

namespace {
// Builds a push parameter with the given token and system type. The cases below use it both as
// list content and as seed values that a read must overwrite or keep.
AlarmPushParam app(const char* token, int system)
{
    AlarmPushParam r;
    r.setChannelID(token);
    r.setSystemType(system);
    return r;
}
} // namespace

TEST(AlarmPush, EdgeCases)
{
    // The expected texts are compared character for character, so the attribute order (ChannelID,
    // then SystemType) is part of what is checked.
    runWriteCases<AlarmPushParam>({
        {"the token first, then the system type", [] { return AlarmPushParam(); },
         "<AlarmPushParam ChannelID=\"\" SystemType=\"0\" />\n"},
    });
    runWriteCases<AlarmPushServerAddress>({
        {"the key, then the server name", [] { return AlarmPushServerAddress(); },
         "<AlarmPushServerAddress ApiKey=\"\" AlarmServerDNS=\"\" />\n"},
    });
    runWriteCases<AlarmPushSwitchParam>({
        {"off by default", [] { return AlarmPushSwitchParam(); }, "<AlarmPushSwitchParam AlarmPushFlag=\"false\" />\n"},
    });
    // The apps are wrapped twice: the outer AppTokenList element holds an inner AppTokenList
    // child, and only that inner child holds the AlarmPushParam items.
    runWriteCases<AppTokenList>({
        {"the apps under an inner \"AppTokenList\"",
         [] {
             AppTokenList r;
             r.setAppTokenList({app("t1", 1), app("t2", 2)});
             return r;
         },
         "<AppTokenList>\n\t<AppTokenList>\n"
         "\t\t<AlarmPushParam ChannelID=\"t1\" SystemType=\"1\" />\n"
         "\t\t<AlarmPushParam ChannelID=\"t2\" SystemType=\"2\" />\n"
         "\t</AppTokenList>\n</AppTokenList>\n"},
        {"none: the inner element without children", [] { return AppTokenList(); },
         "<AppTokenList>\n\t<AppTokenList />\n</AppTokenList>\n"},
    });

    // The record is seeded with "t" and 3. Reading a bare element resets both fields to their
    // defaults, so missing attributes are not kept on this record.
    runReadCases<AlarmPushParam>({
        {"no attributes: the defaults", [](AlarmPushParam& r) { r = app("t", 3); }, "<A />", true,
         [](const AlarmPushParam& r) {
             EXPECT_EQ(r.getChannelID(), "");
             EXPECT_EQ(r.getSystemType(), 0);
         }},
    });
    // The flag is matched without regard to letter case. A missing attribute resets a seeded true
    // to false instead of keeping it.
    runReadCases<AlarmPushSwitchParam>({
        {"any letter case of true", nullptr, "<S AlarmPushFlag=\"TrUe\" />", true,
         [](const AlarmPushSwitchParam& r) { EXPECT_TRUE(r.getAlarmPushFlag()); }},
        {"missing reads false", [](AlarmPushSwitchParam& r) { r.setAlarmPushFlag(true); }, "<S />", true,
         [](const AlarmPushSwitchParam& r) { EXPECT_FALSE(r.getAlarmPushFlag()); }},
    });
    // Seeds one app so that each case shows whether the read replaces, empties or keeps the list.
    const auto holding = [](AppTokenList& r) { r.setAppTokenList({app("old", 1)}); };
    // Only children of the inner AppTokenList element are read. Apps placed directly under the
    // outer element are ignored, and the list is still emptied.
    runReadCases<AppTokenList>({
        {"no inner element empties the list", holding, "<AppTokenList />", true,
         [](const AppTokenList& r) { EXPECT_TRUE(r.getAppTokenList().empty()); }},
        {"apps placed directly under the element are not read", holding,
         "<AppTokenList><AlarmPushParam ChannelID=\"x\" /></AppTokenList>", true,
         [](const AppTokenList& r) { EXPECT_TRUE(r.getAppTokenList().empty()); }},
        {"inner children of any tag", holding,
         "<AppTokenList><AppTokenList><App ChannelID=\"a\" /><Token SystemType=\"2\" /></AppTokenList></AppTokenList>",
         true,
         [](const AppTokenList& r) {
             // Each inner child becomes one item whatever its tag. An attribute missing on one
             // child reads as its default, so the first item has SystemType 0 and the second has
             // an empty ChannelID.
             ASSERT_EQ(r.getAppTokenList().size(), 2u);
             EXPECT_EQ(r.getAppTokenList()[0].getChannelID(), "a");
             EXPECT_EQ(r.getAppTokenList()[1].getSystemType(), 2);
         }},
    });

    // A container of token lists: one per element child.
    DomainVectorContainer<AppTokenList> lists;
    // Each element child of the container root becomes one token list, whatever its tag, so the
    // three children give three lists.
    ASSERT_TRUE(virtualRead<AppTokenList>("<AppTokenListList><A /><B /><C /></AppTokenListList>", lists));
    EXPECT_EQ(lists.domainList().size(), 3u);
    AlarmPushParam one;
    // The template argument is AppTokenList but the target is an AlarmPushParam. The read is
    // refused because the record's type must match the requested type.
    EXPECT_FALSE(virtualRead<AppTokenList>("<AppTokenList />", one));
}
