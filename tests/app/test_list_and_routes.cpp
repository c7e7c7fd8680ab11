// The sortable list's comparison and sort marks, and the choices of the
// network-change routes, without any GUI.
#include "ChangeRoutes.h"
#include "HostNetwork.h"
#include "ListTextCompare.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// Reduces any int to -1, 0 or 1, so the tests check only the direction of a comparison and not its
// size; sign(-8) gives -1.
int sign(int v)
{
    return (v > 0) - (v < 0);
}

// One row of the text-comparison table: two texts and the sign that compareTexts is expected to
// give for them.
struct TextCase {
    const char* a;
    const char* b;
    int expectedSign;
};

// By this table, compareTexts compares numerically only when both sides pass isIPv4Text; otherwise
// it compares byte by byte as unsigned values, and a text that is a prefix of the other comes
// first.
TEST(ListCompare, TextsCompareAsAddressesOrBytes)
{
    const TextCase cases[] = {
        {"192.168.0.2", "192.168.0.10", -1},   // by number, not by bytes
        {"192.168.0.10", "192.168.0.2", 1},
        {"10.0.0.1", "9.255.255.254", 1},
        {"1.2.3.4", "1.2.3.4", 0},
        {"192.168.0.1a", "192.168.0.10", 1},   // not an address: byte by byte ('a' > '0')
        {"255.255.255.255", "3.0.0.0", -1},    // the all-ones address compares as text
        {"10", "2", -1},                       // the NO column sorts as text
        {"abc", "abd", -1},
        {"ab", "abc", -1},                     // a prefix comes first
        {"", "", 0},
        {"\xC3\xA9", "z", 1},                  // bytes compare unsigned
    };
    // All rows share this one check, so the streamed pair is the only thing that names the failing
    // case.
    for (const TextCase& c : cases) {
        EXPECT_EQ(sign(listsort::compareTexts(c.a, c.b)), c.expectedSign) << c.a << " vs " << c.b;
    }
}

TEST(ListCompare, IPv4DifferenceOfFirstUnequalOctet)
{
    EXPECT_EQ(listsort::compareIPv4("192.168.0.2", "192.168.0.10"), -8);
    EXPECT_EQ(listsort::compareIPv4("10.1.0.0", "10.3.0.0"), -2);
    EXPECT_EQ(listsort::compareIPv4("200.0.0.0", "100.9.9.9"), 100);
    EXPECT_EQ(listsort::compareIPv4("1.1.1.1", "1.1.1.1"), 0);
}

// Accepted texts are exactly four dot-separated decimal parts, each at most 255, with no spaces
// around them and not the all-ones address. Empty parts, three or five parts, a trailing letter, a
// four-digit part and IPv6 texts are all refused.
TEST(ListCompare, WhatCountsAsAnIPv4Text)
{
    const std::map<std::string, bool> cases = {
        {"192.168.0.1", true},      {"1.2.3.4", true},          {"0.0.0.0", true},
        {"255.255.255.254", true},  {"255.255.255.255", false}, {"1.2.3", false},
        {"1.2.3.4.5", false},       {"1..2.3", false},          {".1.2.3", false},
        {"1.2.3.", false},          {"192.168.0.1a", false},    {"", false},
        {"256.1.1.1", false},       {" 1.2.3.4", false},        {"1.2.3.4 ", false},
        {"fe80::1", false},         {"123.123.123.1234", false},
    };
    // A std::map iterates in key order, so failures are reported in sorted text order and not in
    // the order written above.
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(listsort::isIPv4Text(text), expected) << text;
    }
}

// Column titles kept in a map, as the list would hold them.
struct Titles {
    // Column titles by index. operator[] creates an empty title for a column that was never set.
    std::map<int, std::string> titles;
    // Runs one header click through applyColumnClick, using a getter and a setter over titles. It
    // returns the new title of the clicked column, as the tests below compare.
    std::string click(listsort::ColumnClickState& state, int column)
    {
        return listsort::applyColumnClick(
            state, column, [this](int c) { return titles[c]; },
            [this](int c, const std::string& t) { titles[c] = t; });
    }
};

TEST(ListCompare, ColumnClicksMoveAndFlipTheMark)
{
    const std::string up = listsort::kAscendingMark;
    const std::string down = listsort::kDescendingMark;
    Titles t{{{0, "NO"}, {1, "Device ID"}, {3, "Device IP"}}};
    listsort::ColumnClickState state;
    // A fresh state has no sorted column (-1) and ascending false, so the first click on any
    // column gives the descending mark.
    EXPECT_EQ(state.lastSorted, -1);
    EXPECT_FALSE(state.ascending);

    // First click: descending, "▼".
    EXPECT_EQ(t.click(state, 3), "Device IP" + down);
    EXPECT_FALSE(state.ascending);
    EXPECT_EQ(state.lastSorted, 3);
    // Second click on it: ascending, "▲".
    EXPECT_EQ(t.click(state, 3), "Device IP" + up);
    EXPECT_TRUE(state.ascending);
    // Another column: the mark moves, shown as "▼", the direction stays.
    EXPECT_EQ(t.click(state, 1), "Device ID" + down);
    // Moving the mark strips it from the title of the column that held it before.
    EXPECT_EQ(t.titles[3], "Device IP");
    // A click on another column leaves the direction flag as it was, even though that column now
    // shows the descending mark.
    EXPECT_TRUE(state.ascending);
    EXPECT_EQ(state.lastSorted, 1);
    // Back on it: flips to descending; the title had "▼", which stays.
    EXPECT_EQ(t.click(state, 1), "Device ID" + down);
    // From this point the flag and the shown mark can disagree: the flag flipped from true to
    // false while the title already carried "▼" and keeps it.
    EXPECT_FALSE(state.ascending);
}

TEST(ListCompare, SortMarksAreTheTwoTriangles)
{
    // "\xA1\xF8" (ascending) and "\xA8\x8B" (descending) of the GBK code page,
    // written in UTF-8: U+25B2 and U+25BC.
    EXPECT_STREQ(listsort::kAscendingMark, "\xE2\x96\xB2");
    EXPECT_STREQ(listsort::kDescendingMark, "\xE2\x96\xBC");
    // The mark is appended directly to the title, with no space between them. Two clicks on a
    // fresh state give descending and then ascending.
    Titles t{{{2, "Port"}}};
    listsort::ColumnClickState state;
    EXPECT_EQ(t.click(state, 2), "Port\xE2\x96\xBC");
    EXPECT_EQ(t.click(state, 2), "Port\xE2\x96\xB2");
}

TEST(ListCompare, TitleWithoutTheExpectedMarkStaysUnchanged)
{
    Titles t{{{0, "A"}}};
    listsort::ColumnClickState state;
    state.lastSorted = 0;     // sorted before, but its title lost the mark
    state.ascending = true;
    // When the title lacks the mark that would be swapped, it comes back unchanged, but the
    // direction still flips. The state and the title are updated separately.
    EXPECT_EQ(t.click(state, 0), "A");
    EXPECT_FALSE(state.ascending);
}

TEST(ListCompare, CutBeforeMark)
{
    const std::string down = listsort::kDescendingMark;
    // The cut happens at the first occurrence of the mark, so everything after it, including a
    // second mark, is dropped. A title without the mark comes back whole.
    EXPECT_EQ(listsort::cutBeforeMark("Port" + down + "x" + down, down), "Port");
    EXPECT_EQ(listsort::cutBeforeMark("Port", down), "Port");
}

TEST(Routes, SoftwareVersionSelectsTheProtocol)
{
    const std::map<std::string, bool> current = {
        {"V1.2", false}, {"t10", false},  {"v2.0.1", false}, {"T2x", false},
        {"V3.0", true},  {"X1.0", true},  {"T1", true},      {"", true},
        {"V", true},     {"V0.9", true},  {"1V1", true},     {"v12", false},
    };
    // By this table, the older protocol (false) is chosen only for texts that start with V or T in
    // either case, then 1 or 2, then at least one more character. "T1", texts with other letters
    // or digits, and empty text all count as current.
    for (const auto& [version, expected] : current) {
        EXPECT_EQ(routes::isCurrentProtocolVersion(version), expected) << version;
    }
}

TEST(Routes, DeviceTypeFiveGoesStraightToTheSession)
{
    using routes::ChangeRoute;
    // Type 5 always takes the session, whatever the version. Other types follow
    // isCurrentProtocolVersion: an older version gets OlderConfigure, and a current or empty one
    // gets SetNetworkMulticast.
    EXPECT_EQ(routes::chooseChangeRoute(5, "V1.2"), ChangeRoute::Session);
    EXPECT_EQ(routes::chooseChangeRoute(5, "V3.0"), ChangeRoute::Session);
    EXPECT_EQ(routes::chooseChangeRoute(1, "V1.2"), ChangeRoute::OlderConfigure);
    EXPECT_EQ(routes::chooseChangeRoute(1, "V3.0"), ChangeRoute::SetNetworkMulticast);
    EXPECT_EQ(routes::chooseChangeRoute(0, ""), ChangeRoute::SetNetworkMulticast);
}

TEST(Routes, WebAddressOnlyForLiteralAddresses)
{
    // Ports 0 and 80 both leave the port out of the URL. Any other port is appended after a colon,
    // and an IPv6 literal is wrapped in brackets.
    EXPECT_EQ(routes::deviceWebUrl("192.168.0.20", 0), "http://192.168.0.20");
    EXPECT_EQ(routes::deviceWebUrl("192.168.0.20", 80), "http://192.168.0.20");
    EXPECT_EQ(routes::deviceWebUrl("192.168.0.20", 8080), "http://192.168.0.20:8080");
    EXPECT_EQ(routes::deviceWebUrl("fe80::1", 0), "http://[fe80::1]");
    const char* refused[] = {"", "device.local", "192.168.0.1; rm -rf /", "1.2.3", "http://1.2.3.4",
                             "1.2.3.4/evil", "-o1.2.3.4", "[::1]"};
    // Host names, partial addresses, texts with anything before or after the address, and an
    // already bracketed IPv6 text all give an empty optional.
    for (const char* text : refused) {
        EXPECT_FALSE(routes::deviceWebUrl(text, 0).has_value()) << text;
    }
}

HostNetwork adapter(int netId, const std::string& ip, int workingType = 0, int version = 1)
{
    HostNetwork h;
    h.setNetId(netId);
    h.setWorkingType(workingType);
    h.setDHCP(true);
    h.setLocalIp(ip);
    h.setLocalSubnetMask("255.0.0.0");
    h.setGateway("10.0.0.254");
    h.setPrimaryDNSIp("10.0.0.253");
    h.setSpareDNSIp("10.0.0.252");
    h.setIPProtoVer(version);
    return h;
}

TEST(Routes, ChangeMatchingAdapterTakesTheFormIntoTheFirstMatch)
{
    // Two adapters share 10.0.0.9. The first of them (index 1) has its own net id, working type 3
    // and IP version 2, so the test can see both which one changed and that its device-side fields
    // stayed.
    std::vector<HostNetwork> list{adapter(1, "10.0.0.5"), adapter(2, "10.0.0.9", 3, 2), adapter(3, "10.0.0.9")};
    routes::FormNetwork form;
    form.fixedAddress = true;
    form.deviceIP = "192.168.7.9";
    form.subnetMask = "255.255.255.0";
    form.gateway = "192.168.7.1";
    form.primaryDNS = "192.168.7.2";
    form.spareDNS = "192.168.7.3";
    // 0 means success. The adapter changed is the first whose local IP equals the given text.
    ASSERT_EQ(routes::changeMatchingAdapter("10.0.0.9", list, form), 0);
    const HostNetwork& changed = list[1];
    EXPECT_FALSE(changed.getDHCP());
    EXPECT_EQ(changed.getLocalIp(), "192.168.7.9");
    EXPECT_EQ(changed.getLocalSubnetMask(), "255.255.255.0");
    EXPECT_EQ(changed.getGateway(), "192.168.7.1");
    EXPECT_EQ(changed.getPrimaryDNSIp(), "192.168.7.2");
    EXPECT_EQ(changed.getSpareDNSIp(), "192.168.7.3");
    // What the device sent stays.
    EXPECT_EQ(changed.getNetId(), 2);
    EXPECT_EQ(changed.getWorkingType(), 3);
    EXPECT_EQ(changed.getIPProtoVer(), 2);
    // Only the first match changes.
    EXPECT_EQ(list[0].getLocalIp(), "10.0.0.5");
    EXPECT_EQ(list[2].getLocalIp(), "10.0.0.9");

    // When fixedAddress is false, the matched adapter is switched to DHCP.
    form.fixedAddress = false;
    ASSERT_EQ(routes::changeMatchingAdapter("10.0.0.5", list, form), 0);
    EXPECT_TRUE(list[0].getDHCP());
}

TEST(Routes, ChangeMatchingAdapterWithoutMatchLeavesTheList)
{
    std::vector<HostNetwork> list{adapter(1, "10.0.0.5")};
    const std::vector<HostNetwork> before = list;
    routes::FormNetwork form;
    form.deviceIP = "1.1.1.1";
    // The no-match result is kErrNoMatchingAdapter, which the next check pins to -16. A single
    // trailing space is enough to miss, so matching is by exact text.
    EXPECT_EQ(routes::changeMatchingAdapter("10.0.0.50", list, form), routes::kErrNoMatchingAdapter);
    EXPECT_EQ(routes::changeMatchingAdapter("10.0.0.5 ", list, form), -16);
    // On a miss, the list keeps its size and its adapter keeps its address and DHCP flag.
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].getLocalIp(), before[0].getLocalIp());
    EXPECT_TRUE(list[0].getDHCP());
}

TEST(Routes, EveryLoginRefusalCountsAsBadCredentials)
{
    const struct {
        int code;
        bool refusal;
    } cases[] = {
        {-502, true},    // the device could not use the request
        {-507, true},    // wrong user name
        {-508, true},    // wrong password
        {0, false},   {-16, false},  {-204, false}, {-213, false},
        {-501, false}, {-503, false}, {-506, false}, {-509, false},
    };
    // Among the listed codes, only -502, -507 and -508 are refusals. Their neighbours -501, -503,
    // -506 and -509 are not, so the check uses exact values and not a range.
    for (const auto& c : cases) {
        EXPECT_EQ(routes::isCredentialsRefusal(c.code), c.refusal) << c.code;
    }
}

TEST(Routes, FailureMessagesEndWithALineFeed)
{
    // The comparison is byte for byte, including the wording and the final line feed. The dialog
    // test expects the same gateway text shown verbatim.
    EXPECT_STREQ(routes::kMsgWrongCredentials,
                 "For Getting subnet mask and gateway,the device need to fill in the correct user name and "
                 "password\n");
    EXPECT_STREQ(routes::kMsgSameGateway,
                 "For Getting subnet mask and gateway,the device need to work in the same gateway.\n");
}

} // namespace
