// The older-protocol listener's parts that need no network: the range filter
// and the checks before any socket is opened.

#include <gtest/gtest.h>

#include "DeviceSummaryInfo.h"
#include "IDeviceDiscoveryListener.h"
#include "IPv4RangeSet.h"
#include "REREruzuzUzizudozIzoz.h"

namespace {

// Parses dotted text into a number whose first octet is the most significant. A failed parse is
// recorded as a test failure naming the text.
std::uint32_t ip(const char* text)
{
    std::uint32_t v = 0;
    EXPECT_TRUE(IPv4RangeSet::parse(text, v)) << text;
    return v;
}

// Ignores every report; it exists so start() sees a listener present.
class NullListener : public IDeviceDiscoveryListener
{
public:
    void onDeviceDiscovered(const DeviceSummaryInfo&) override {}
};

} // namespace

TEST(IPv4RangeSet, KeepsIntervalsNotAddresses)
{
    IPv4RangeSet set;
    // The whole address space is stored as one interval. addressCount returns 2^32, which needs a
    // count wider than 32 bits.
    ASSERT_TRUE(set.add(0, UINT32_MAX));
    EXPECT_EQ(set.intervalCount(), 1u);
    EXPECT_EQ(set.addressCount(), 1ull << 32);
    EXPECT_TRUE(set.contains(0));
    EXPECT_TRUE(set.contains(UINT32_MAX));
}

TEST(IPv4RangeSet, MergesOverlappingAndAdjacentIntervals)
{
    struct Step
    {
        const char* first;
        const char* last;
        std::size_t intervals;
    };
    // Each step gives the interval count expected after adding it. Ranges merge when they overlap
    // or when one ends right before the next starts, as 20 and 21 do.
    const Step steps[] = {
        {"10.0.0.10", "10.0.0.20", 1},
        {"10.0.0.30", "10.0.0.40", 2},
        {"10.0.0.21", "10.0.0.29", 1},   // fills the gap exactly: adjacent on both sides
        {"10.0.0.5", "10.0.0.12", 1},    // overlaps the start
        {"10.0.1.0", "10.0.1.0", 2},
        {"10.0.0.0", "10.0.2.0", 1},     // swallows both
    };
    IPv4RangeSet set;
    for (const auto& s : steps) {
        ASSERT_TRUE(set.add(ip(s.first), ip(s.last)));
        EXPECT_EQ(set.intervalCount(), s.intervals) << s.first << " - " << s.last;
    }
    EXPECT_EQ(set.addressCount(), 513u);
    EXPECT_TRUE(set.contains(ip("10.0.1.77")));
    EXPECT_FALSE(set.contains(ip("10.0.2.1")));
    EXPECT_FALSE(set.contains(ip("9.255.255.255")));
}

TEST(IPv4RangeSet, TopOfTheSpace)
{
    IPv4RangeSet set;
    ASSERT_TRUE(set.add(ip("255.255.255.250"), ip("255.255.255.255")));
    EXPECT_EQ(set.addressCount(), 6u);
    ASSERT_TRUE(set.add(ip("255.255.255.240"), ip("255.255.255.249")));
    EXPECT_EQ(set.intervalCount(), 1u);
    ASSERT_TRUE(set.add(ip("255.255.255.255"), ip("255.255.255.255")));
    EXPECT_EQ(set.addressCount(), 16u);
    EXPECT_FALSE(set.contains(ip("255.255.255.239")));
}

TEST(IPv4RangeSet, ParseIsStrictDottedIPv4)
{
    // parse accepts only four dotted decimal octets from 0 to 255; names, IPv6 text, short forms
    // and empty text are rejected.
    std::uint32_t v = 7;
    EXPECT_FALSE(IPv4RangeSet::parse("", v));
    EXPECT_FALSE(IPv4RangeSet::parse("10.1", v));
    EXPECT_FALSE(IPv4RangeSet::parse("1.2.3.256", v));
    EXPECT_FALSE(IPv4RangeSet::parse("host.example", v));
    EXPECT_FALSE(IPv4RangeSet::parse("::1", v));
    EXPECT_TRUE(IPv4RangeSet::parse("192.168.1.2", v));
    EXPECT_EQ(v, 0xC0A80102u);
}

TEST(REREruzuzUzizudozIzoz, AddSearchDeviceIPRange)
{
    struct Case
    {
        const char* first;
        const char* last;
        bool accepted;
    };
    // Reversed ranges, unparsable or empty text, and null are rejected. A single-address range,
    // one at the top of the space, and one spanning many /24 blocks are accepted.
    const Case cases[] = {
        {"192.168.1.10", "192.168.1.1", false},
        {"192.168.1.1", "192.168.1.1", true},
        {"255.255.255.250", "255.255.255.255", true},
        {"192.168.0.1", "192.168.255.255", true},
        {"not an address", "192.168.1.1", false},
        {"192.168.1.1", "", false},
        {nullptr, "192.168.1.1", false},
    };
    REREruzuzUzizudozIzoz listener;
    for (const auto& c : cases)
        EXPECT_EQ(listener.addSearchDeviceIPRange(c.first, c.last), c.accepted)
            << (c.first ? c.first : "null") << " - " << c.last;
}

TEST(REREruzuzUzizudozIzoz, StartNeedsAdaptersAndAListener)
{
    NullListener sink;
    {
        REREruzuzUzizudozIzoz listener;
        listener.setDeviceSearcherListener(&sink);
        // start() checks its inputs before opening any socket and returns -661 if either the
        // adapter names or the listener is missing.
        EXPECT_EQ(listener.start(), -661);   // no adapter names
    }
    {
        REREruzuzUzizudozIzoz listener;
        listener.setNetworkCardNameList({"eth-test"});
        EXPECT_EQ(listener.start(), -661);   // no listener
    }
    {
        // An adapter without an IPv4 address: nothing is left open.
        REREruzuzUzizudozIzoz listener;
        listener.setDeviceSearcherListener(&sink);
        listener.setNetworkCardNameList({"eth-test"});
        // The adapter lookup is injected, so an adapter with no IPv4 address is simulated without
        // touching the host; start() then returns -214.
        listener.setAdapterAddressLookup([](const std::string&) { return std::vector<std::string>(); });
        EXPECT_EQ(listener.start(), -214);
    }
}
