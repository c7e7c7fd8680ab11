// The mobile (3G) network: I3GAbilityParam, I3GPolicyParam with its message
// and time policies, I3GStateParam and I3GNetworkParam.

#include <gtest/gtest.h>

#include "DomainVectorContainer.h"
#include "I3GAbilityParam.h"
#include "I3GMessageConnectPolicyParam.h"
#include "I3GNetworkParam.h"
#include "I3GPolicyParam.h"
#include "I3GStateParam.h"
#include "I3GTimeConnectPolicyParam.h"
#include "NetworkTestSupport.h"

using namespace rt;

namespace {
// Builds one schedule entry from a weekday number and start and end values.
ScheduleTime segment(int day, int start, int end)
{
    ScheduleTime s;
    s.setWeekDay(day);
    s.setStartTime(start);
    s.setEndTime(end);
    return s;
}

// A fully set time policy: enabled, online mode 2 and two schedule segments. Read cases use it to
// tell values kept from values reset.
I3GTimeConnectPolicyParam timePolicy()
{
    I3GTimeConnectPolicyParam t;
    t.setEnableFlag(true);
    t.setOnlineMode(2);
    ScheduleTimeParam schedule;
    schedule.setScheduleTimeList({segment(1, 0, 3600), segment(5, 7200, 86399)});
    t.setScheduleTimeParam(schedule);
    return t;
}

// Fills both nested policies with distinct texts but leaves the parent's own EnableFlag untouched;
// callers that need it set it themselves.
void setPolicies(I3GPolicyParam& p)
{
    I3GMessageConnectPolicyParam m;
    m.setEnableFlag(true);
    m.setConnectMessagePhoneNO("+100");
    m.setConnectMessageContent("up");
    m.setDisconnectMessagePhoneNO("+200");
    m.setDisconnectMessageContent("down");
    p.setI3GMessageConnectPolicyParam(m);
    p.setI3GTimeConnectPolicyParam(timePolicy());
}
} // namespace

TEST(MobileNetwork, EdgeCases)
{
    // A default record still writes both nested policies, down to an empty ScheduleTimeList, so
    // the written form always has the full nesting.
    runWriteCases<I3GPolicyParam>({
        {"default: the switch, both policies and an empty schedule", [] { return I3GPolicyParam(); },
         "<I3GPolicyParam EnableFlag=\"false\">\n"
         "\t<I3GMessageConnectPolicyParam EnableFlag=\"false\" ConnectMessagePhoneNO=\"\" ConnectMessageContent=\"\" "
         "DisconnectMessagePhoneNO=\"\" DisconnectMessageContent=\"\" />\n"
         "\t<I3GTimeConnectPolicyParam EnableFlag=\"false\" OnlineMode=\"0\">\n"
         "\t\t<ScheduleTimeParam>\n"
         "\t\t\t<ScheduleTimeList />\n"
         "\t\t</ScheduleTimeParam>\n"
         "\t</I3GTimeConnectPolicyParam>\n"
         "</I3GPolicyParam>\n"},
    });

    runReadCases<I3GPolicyParam>({
        {"only the switch: both policies kept", setPolicies, "<I3GPolicyParam EnableFlag=\"true\" />", true,
         [](const I3GPolicyParam& p) {
             // The element carries only the parent's flag. With no child elements present, both
             // nested policies keep everything setPolicies gave them, including both schedule
             // segments.
             EXPECT_TRUE(p.getEnableFlag());
             EXPECT_EQ(p.getI3GMessageConnectPolicyParam().getDisconnectMessageContent(), "down");
             EXPECT_EQ(p.getI3GTimeConnectPolicyParam().getOnlineMode(), 2);
             EXPECT_EQ(p.getI3GTimeConnectPolicyParam().getScheduleTimeParam().getScheduleTimeList().size(), 2u);
         }},
        {"a message child replaces the whole policy; children in reverse order", setPolicies,
         "<I3GPolicyParam><I3GTimeConnectPolicyParam OnlineMode=\"3\" />"
         "<I3GMessageConnectPolicyParam ConnectMessagePhoneNO=\"+300\" /></I3GPolicyParam>",
         true,
         [](const I3GPolicyParam& p) {
             // EnableFlag is absent from the parent element, so it reads false.
             EXPECT_FALSE(p.getEnableFlag());
             // The message child was read into a fresh policy. It gave only ConnectMessagePhoneNO,
             // so every other field falls back to its default rather than to "up", "+200" or
             // "down".
             const auto& m = p.getI3GMessageConnectPolicyParam();
             EXPECT_FALSE(m.getEnableFlag());
             EXPECT_EQ(m.getConnectMessagePhoneNO(), "+300");
             EXPECT_EQ(m.getConnectMessageContent(), "");
             EXPECT_EQ(m.getDisconnectMessagePhoneNO(), "");
             // The time child is found even though it comes before the message child, so the order
             // of the children does not matter.
             const auto& t = p.getI3GTimeConnectPolicyParam();
             EXPECT_FALSE(t.getEnableFlag());
             EXPECT_EQ(t.getOnlineMode(), 3);
             // No schedule child inside the time policy: the fresh policy's empty one.
             EXPECT_TRUE(t.getScheduleTimeParam().getScheduleTimeList().empty());
         }},
    });
    const auto holdsTimes = [](I3GTimeConnectPolicyParam& t) { t = timePolicy(); };
    // "TRUE" in capitals reads as true. The missing OnlineMode resets to 0, while the absent
    // ScheduleTimeParam child leaves both segments in place.
    runReadCases<I3GTimeConnectPolicyParam>({
        {"no schedule child keeps the schedule", holdsTimes, "<I3GTimeConnectPolicyParam EnableFlag=\"TRUE\" />", true,
         [](const I3GTimeConnectPolicyParam& t) {
             EXPECT_TRUE(t.getEnableFlag());
             EXPECT_EQ(t.getOnlineMode(), 0);
             EXPECT_EQ(t.getScheduleTimeParam().getScheduleTimeList().size(), 2u);
         }},
        {"a schedule child without its list empties it", holdsTimes,
         "<I3GTimeConnectPolicyParam><ScheduleTimeParam /></I3GTimeConnectPolicyParam>", true,
         [](const I3GTimeConnectPolicyParam& t) {
             // A ScheduleTimeParam element without its ScheduleTimeList clears the list. The
             // schedule record keeps domain type 309.
             EXPECT_TRUE(t.getScheduleTimeParam().getScheduleTimeList().empty());
             EXPECT_EQ(t.getScheduleTimeParam().getDomainType(), 309);
         }},
    });
    // Only the exact attribute GDeviceName is read. Neither I3GDeviceName nor the lower-case
    // gdevicename counts, so the name reads empty and replaces "old".
    runReadCases<I3GAbilityParam>({
        {"only GDeviceName names the device", [](I3GAbilityParam& a) { a.setGDeviceName("old"); },
         "<I3GAbilityParam SupportFlag=\"true\" I3GDeviceName=\"modem\" gdevicename=\"modem\" />", true,
         [](const I3GAbilityParam& a) {
             EXPECT_TRUE(a.getSupportFlag());
             EXPECT_EQ(a.getGDeviceName(), "");
         }},
    });
    // Each absent attribute resets its field, whether number or text, so the signal quality 4 and
    // operator "op" set beforehand are lost.
    runReadCases<I3GStateParam>({
        {"no attributes", [](I3GStateParam& s) {
             s.setSignalQuality(4);
             s.setOperator("op");
         },
         "<I3GStateParam />", true,
         [](const I3GStateParam& s) {
             EXPECT_EQ(s.getConnectState(), 0);
             EXPECT_EQ(s.getOperator(), "");
             EXPECT_EQ(s.getNetType(), "");
             EXPECT_EQ(s.getSignalQuality(), 0);
             EXPECT_EQ(s.getSIMState(), 0);
         }},
    });

    DomainVectorContainer<I3GNetworkParam> networks;
    // Two default entries exist before the read. An empty list element removes them rather than
    // leaving them in place.
    networks.domainList().resize(2);
    std::string printed;
    EXPECT_TRUE(nt::readContainer("<I3GNetworkParamList />", networks, printed));
    EXPECT_TRUE(networks.domainList().empty());

    // The nested policies and the schedule survive the round trip.
    I3GPolicyParam full;
    // setPolicies leaves the parent flag alone, so it is set here so that the round trip covers
    // every level.
    full.setEnableFlag(true);
    setPolicies(full);
    nt::expectRoundTrip(full);
    I3GPolicyParam copy;
    // Copy assignment keeps the domain types, 140 for the policy and 142 for its nested time
    // policy, matching the registry samples, and the copy writes exactly the same text.
    copy = full;
    EXPECT_EQ(copy.getDomainType(), 140);
    EXPECT_EQ(copy.getI3GTimeConnectPolicyParam().getDomainType(), 142);
    EXPECT_EQ(written(copy), written(full));
}
