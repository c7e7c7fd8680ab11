// The search library's parts that need no network: the search result
// record, the listener interfaces, IPTool's address texts, the adapter table
// and the address ranges of the sweep.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "AdapterAddressLookup.h"
#include "DeviceSearchResult.h"
#include "DeviceSummaryInfo.h"
#include "IDeviceDiscoveryListener.h"
#include "IDeviceSearcherListener.h"
#include "IPTool.h"
#include "IPv4TargetList.h"
#include "InetAddr.h"
#include "LocalAdapters.h"

namespace {

// ---- DeviceSearchResult ---------------------------------------------------

DeviceSearchResult sample()
{
    DeviceSearchResult r;
    r.deviceId = "DEV-1";
    r.deviceType = 3;
    r.deviceIP = "192.168.1.9";
    r.devicePort = 30001;
    Version v;
    v.setHardwareVer("HW1");
    v.setSoftwareVer("V2.0");
    r.setVersion(v);
    r.productModel = "IPC-7";
    return r;
}

// Two default-constructed records must compare equal, and every getter must give the empty or zero
// value that the change table below moves away from.
TEST(DeviceSearchResult, DefaultsAreEmptyAndEqual)
{
    DeviceSearchResult a;
    DeviceSearchResult b;
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.getDeviceId(), "");
    EXPECT_EQ(a.getDeviceType(), 0);
    EXPECT_EQ(a.getDevicePort(), 0);
    EXPECT_EQ(a.getWebPort(), 0);
    EXPECT_EQ(a.getVersion().getHardwareVer(), "");
    EXPECT_EQ(a.getVersion().getSoftwareVer(), "");
    EXPECT_EQ(a.getReserve1() + a.getReserve2() + a.getReserve3(), "");
}

// Each entry changes exactly one field of the sample, so a field left out of the equality operator
// would show up as an equal pair for that entry's index.
TEST(DeviceSearchResult, EveryFieldTakesPartInEquality)
{
    using Change = void (*)(DeviceSearchResult&);
    // The lambdas capture nothing, which lets them convert to the plain function pointer type
    // Change.
    const Change changes[] = {
        [](DeviceSearchResult& r) { r.setDeviceId("DEV-2"); },
        [](DeviceSearchResult& r) { r.setDeviceType(4); },
        [](DeviceSearchResult& r) { r.setDeviceIP("192.168.1.10"); },
        [](DeviceSearchResult& r) { r.setDevicePort(30002); },
        [](DeviceSearchResult& r) { r.setWebPort(80); },
        [](DeviceSearchResult& r) { r.version.setHardwareVer("HW2"); },
        [](DeviceSearchResult& r) { r.version.setSoftwareVer("V2.1"); },
        [](DeviceSearchResult& r) { r.setReserve1("x"); },
        [](DeviceSearchResult& r) { r.setReserve2("x"); },
        [](DeviceSearchResult& r) { r.setReserve3("x"); },
        [](DeviceSearchResult& r) { r.setProductModel("IPC-8"); },
    };
    int index = 0;
    for (Change change : changes) {
        // A fresh sample for each change keeps the changes from adding up; otherwise a later entry
        // could differ only through an earlier field and still pass.
        DeviceSearchResult changed = sample();
        change(changed);
        EXPECT_NE(changed, sample()) << "change " << index;
        ++index;
    }
}

TEST(DeviceSearchResult, CopiesAreEqualAndSelfAssignmentKeepsTheRecord)
{
    const DeviceSearchResult original = sample();
    DeviceSearchResult copy(original);
    EXPECT_EQ(copy, original);
    DeviceSearchResult assigned;
    assigned = original;
    EXPECT_EQ(assigned, original);
    // Assigning through a reference makes this a real self-assignment, and the record must come
    // out of it with all its fields intact.
    DeviceSearchResult& alias = assigned;
    assigned = alias;
    EXPECT_EQ(assigned, original);
    // The nested version keeps its own type id through copies.
    EXPECT_EQ(assigned.getVersion().getDomainType(), 368);
}

// ---- listener interfaces ---------------------------------------------------

struct BothListener : IDeviceDiscoveryListener, IDeviceSearcherListener
{
    // Only the ids are recorded, which is enough to tell which callback ran and with which record.
    void onDeviceDiscovered(const DeviceSummaryInfo& info) override { discovered.push_back(info.getDeviceId()); }
    int onDeviceSearched(const DeviceSearchResult& result) override
    {
        searched.push_back(result.deviceId);
        return 0;
    }
    std::vector<std::string> discovered;
    std::vector<std::string> searched;
};

TEST(SearchListeners, OneObjectServesBothInterfacesThroughBasePointers)
{
    // The unique_ptr owns the object through the discovery interface, while searcher is a
    // non-owning pointer to the same object through the other base.
    auto* both = new BothListener;
    std::unique_ptr<IDeviceDiscoveryListener> owner(both);
    IDeviceSearcherListener* searcher = both;
    DeviceSummaryInfo info;
    info.setDeviceId("A");
    owner->onDeviceDiscovered(info);
    EXPECT_EQ(searcher->onDeviceSearched(sample()), 0);
    EXPECT_EQ(both->discovered, std::vector<std::string>{"A"});
    EXPECT_EQ(both->searched, std::vector<std::string>{"DEV-1"});
}   // deleted through the interface's virtual destructor

// ---- IPTool ---------------------------------------------------------------

TEST(IPTool, CheckIPAddressSetsTheVersionOnlyForLiterals)
{
    struct Case
    {
        const char* text;
        bool ok;
        int version;
    };
    // The accepted forms include a port suffix and a prefix length; version 1 stands for IPv4 and
    // 2 for IPv6, and 9 marks a version the call must leave alone.
    const Case cases[] = {
        {"10.0.0.1", true, 1},       {"192.168.1.1:80", true, 1}, {"fe80::1", true, 2},
        {"2001:db8::1/64", true, 2}, {"camera.example", false, 9}, {"192.168.1.255", false, 9},
        {"1.2.3.4.5", false, 9},     {"::ffff:1.2.3.4", false, 9},
    };
    IPTool tool;
    for (const auto& c : cases) {
        // Resetting the sentinel for each case catches a refused text that still writes a version.
        int version = 9;
        EXPECT_EQ(tool.checkIPAddress(c.text, version), c.ok) << c.text;
        EXPECT_EQ(version, c.version) << c.text;
    }
    int version = 9;
    // A null text is refused and, like every refused text, leaves the version as it was.
    EXPECT_FALSE(tool.checkIPAddress(nullptr, version));
    EXPECT_EQ(version, 9);
}

TEST(IPTool, NumericTextsResolveWithoutTouchingThePort)
{
    IPTool tool;
    InetAddr addr;
    // The same addr object is reused across both lookups, so the final check shows that neither
    // lookup touched the port set here.
    addr.setPORT(8000);
    ASSERT_TRUE(tool.getIPbyHostname("127.0.0.1", addr));
    EXPECT_EQ(addr.getIP(), "127.0.0.1");
    EXPECT_EQ(addr.getIPProtoVer(), 1);
    ASSERT_TRUE(tool.getIPbyHostname("::1", addr));
    EXPECT_EQ(addr.getIP(), "::1");
    EXPECT_EQ(addr.getIPProtoVer(), 2);
    EXPECT_EQ(addr.getPORT(), 8000);
    EXPECT_FALSE(tool.getIPbyHostname(nullptr, addr));

    // Refused by the IPv4 check, so it goes through the resolver.
    ASSERT_TRUE(tool.getInetAddr("192.168.1.255", addr));
    // The resolver's answer comes back as the same dotted text, marked as IPv4.
    EXPECT_EQ(addr.getIP(), "192.168.1.255");
    EXPECT_EQ(addr.getIPProtoVer(), 1);
    // A literal with a prefix is taken as it is written.
    ASSERT_TRUE(tool.getInetAddr("2001:db8::1/64", addr));
    EXPECT_EQ(addr.getIP(), "2001:db8::1/64");
    EXPECT_EQ(addr.getIPProtoVer(), 2);
}

TEST(IPTool, DtobWritesBinaryDigitsWithoutTerminator)
{
    struct Case
    {
        int value;
        int result;
        const char* digits;
    };
    // The result is the number of digits written, with no leading zeros: 5 gives "101" and 3, 0
    // gives no digits and 0, and -1 gives -1 and writes nothing.
    const Case cases[] = {{0, 0, ""}, {1, 1, "1"}, {5, 3, "101"}, {255, 8, "11111111"},
                          {0x7fffffff, 31, "1111111111111111111111111111111"}, {-1, -1, ""}};
    for (const auto& c : cases) {
        char out[40];
        // Filling the buffer with 'x' lets the check after the digits see a terminator or any
        // stray write.
        std::memset(out, 'x', sizeof out);
        EXPECT_EQ(IPTool::dtob(c.value, out), c.result) << c.value;
        // A negative result counts as no digits, so the check at out[0] confirms that nothing was
        // written.
        const int n = c.result < 0 ? 0 : c.result;
        EXPECT_EQ(std::string(out, static_cast<std::size_t>(n)), c.digits) << c.value;
        EXPECT_EQ(out[n], 'x') << "no terminator after " << c.value;
    }
}

TEST(IPTool, EmptyTableAndCopies)
{
    IPTool tool;
    // The marker text shows that every refused lookup leaves the caller's buffer untouched.
    char out[49] = "unchanged";
    EXPECT_EQ(tool.getEnumIPNum(), 0);
    EXPECT_FALSE(tool.getEnumIP(0, out));
    EXPECT_FALSE(tool.getEnumIP(-1, out));
    EXPECT_STREQ(out, "unchanged");

    // Version 1 asks for the IPv4 list.
    ASSERT_TRUE(tool.enumIPList(1));   // at least 127.0.0.1 on any machine
    ASSERT_GE(tool.getEnumIPNum(), 1);
    // An index equal to the count lies past the end and is refused, as is a null output buffer.
    EXPECT_FALSE(tool.getEnumIP(tool.getEnumIPNum(), out));
    EXPECT_FALSE(tool.getEnumIP(0, nullptr));
    IPTool copy;
    // Both copy assignment and copy construction must carry the enumerated table, checked entry by
    // entry below.
    copy = tool;
    IPTool constructed(tool);
    ASSERT_EQ(copy.getEnumIPNum(), tool.getEnumIPNum());
    ASSERT_EQ(constructed.getEnumIPNum(), tool.getEnumIPNum());
    for (int i = 0; i < tool.getEnumIPNum(); ++i) {
        char a[49];
        char b[49];
        ASSERT_TRUE(tool.getEnumIP(i, a));
        ASSERT_TRUE(copy.getEnumIP(i, b));
        EXPECT_STREQ(a, b);
    }
    // The IPv6 list never holds the loopback address.
    if (tool.enumIPList(2)) {
        for (int i = 0; i < tool.getEnumIPNum(); ++i) {
            ASSERT_TRUE(tool.getEnumIP(i, out));
            EXPECT_STRNE(out, "::1");
        }
    }
}

TEST(IPTool, TheKeptMembersReportSuccessAndWriteNothing)
{
    // These members report success while writing nothing, so out and mask keep their starting
    // values.
    IPTool tool;
    char out[4] = "abc";
    int mask = 7;
    EXPECT_TRUE(tool.getEthIP(0, out));
    EXPECT_TRUE(tool.get3GIP(0, out));
    EXPECT_TRUE(tool.getAdslIP(0, out));
    EXPECT_TRUE(tool.getMacAddr(out));
    EXPECT_TRUE(tool.getIpv6Mask(mask));
    EXPECT_STREQ(out, "abc");
    EXPECT_EQ(mask, 7);
}

// ---- adapter table ----------------------------------------------------------

class AdapterTable : public ::testing::Test
{
protected:
    // The adapter source is set through a free function and outlives the test, so each test resets
    // it here.
    void TearDown() override { setLocalAdapterSource(nullptr); }

    // The table is taken by value and moved into a FixedAdapterSource, which then becomes the
    // current source.
    static void install(std::vector<LocalAdapterInfo> adapters)
    {
        setLocalAdapterSource(std::make_shared<FixedAdapterSource>(std::move(adapters)));
    }
};

class UnreadableSource : public ILocalAdapterSource
{
public:
    // A source whose read always fails, used to check how the lookups behave when the table cannot
    // be read.
    bool readAdapters(std::vector<LocalAdapterInfo>&) override { return false; }
};

TEST_F(AdapterTable, OnlyEthernetAdaptersAreNamedInTableOrder)
{
    // Only the Ethernet entries are named, in table order, including veth-a even though it has no
    // address.
    install({{"wlan0", kAdapterTypeWireless, {"10.1.0.2"}},
             {"eth1", kAdapterTypeEthernet, {"10.2.0.2"}},
             {"lo", kAdapterTypeLoopback, {"127.0.0.1"}},
             {"veth-a", kAdapterTypeEthernet, {}},
             {"tun0", kAdapterTypeOther, {"10.3.0.2"}}});
    // The starting "kept" entry shows that the function appends to the caller's vector rather than
    // replacing it.
    std::vector<std::string> names{"kept"};
    getEthernetAdapterNames(names);
    EXPECT_EQ(names, (std::vector<std::string>{"kept", "eth1", "veth-a"}));
}

TEST_F(AdapterTable, TheUsableAdaptersAreTheEthernetOnesWithAnAddress)
{
    // br-port and veth-a are Ethernet but have no address, so the addressed variant skips them,
    // and eth2 is named once despite holding two addresses.
    install({{"br-port", kAdapterTypeEthernet, {}},
             {"wlan0", kAdapterTypeWireless, {"10.1.0.2"}},
             {"eth1", kAdapterTypeEthernet, {"10.2.0.2"}},
             {"lo", kAdapterTypeLoopback, {"127.0.0.1"}},
             {"veth-a", kAdapterTypeEthernet, {}},
             {"eth2", kAdapterTypeEthernet, {"10.4.0.2", "10.4.0.3"}}});
    std::vector<std::string> names{"kept"};
    getAddressedEthernetAdapterNames(names);
    EXPECT_EQ(names, (std::vector<std::string>{"kept", "eth1", "eth2"}));

    setLocalAdapterSource(std::make_shared<UnreadableSource>());
    // With the failing source, the cleared vector stays empty, so nothing is appended.
    names.clear();
    getAddressedEthernetAdapterNames(names);
    EXPECT_TRUE(names.empty());
}

TEST_F(AdapterTable, OnlyWirelessOrVirtualNonEthernetGivesNoNames)
{
    install({{"wlan0", kAdapterTypeWireless, {"10.1.0.2"}}, {"tun0", kAdapterTypeOther, {"10.3.0.2"}}});
    std::vector<std::string> names;
    getEthernetAdapterNames(names);
    EXPECT_TRUE(names.empty());
}

TEST_F(AdapterTable, AddressesOfTheFirstAdapterWithExactlyThatName)
{
    install({{"wlan0", kAdapterTypeWireless, {"10.1.0.2"}},
             {"eth0", kAdapterTypeEthernet, {"10.0.0.2", "10.0.0.3"}},
             {"eth0", kAdapterTypeEthernet, {"10.9.0.2"}},
             {"eth2", kAdapterTypeEthernet, {}},
             {"eth2", kAdapterTypeEthernet, {"10.8.0.2"}}});
    struct Case
    {
        const char* name;
        std::vector<std::string> addresses;
    };
    // eth0 and eth2 each appear twice in the table; only the first entry of a name is consulted,
    // compared by exact, case-sensitive text.
    const Case cases[] = {
        {"eth0", {"10.0.0.2", "10.0.0.3"}},
        {"ETH0", {}},      // letter case counts
        {"eth", {}},       // a prefix is not the name
        {"eth0 ", {}},
        {"wlan0", {}},     // not Ethernet
        {"eth2", {}},      // the first of that name decides, even without addresses
        {"missing", {}},
    };
    for (const auto& c : cases) {
        // The same expectations hold for both version numbers with this table.
        for (int version : {1, 2}) {
            std::vector<std::string> out;
            // The call returns 0 whether or not it finds addresses; the result lies only in the
            // output vector.
            EXPECT_EQ(getAdapterIPAddresses(c.name, version, out), 0);
            EXPECT_EQ(out, c.addresses) << c.name << " version " << version;
        }
    }
}

TEST_F(AdapterTable, AnUnreadableTableGivesNothing)
{
    setLocalAdapterSource(std::make_shared<UnreadableSource>());
    std::vector<std::string> names{"kept"};
    // An unreadable table leaves the caller's names as they were, and the address lookup still
    // returns 0 with an empty result.
    getEthernetAdapterNames(names);
    EXPECT_EQ(names, std::vector<std::string>{"kept"});
    std::vector<std::string> out;
    EXPECT_EQ(getAdapterIPAddresses("eth0", 1, out), 0);
    EXPECT_TRUE(out.empty());
}

TEST_F(AdapterTable, TheOlderProtocolLookupAsksTheSameTableUnlessReplaced)
{
    install({{"eth0", kAdapterTypeEthernet, {"10.0.0.2"}}});
    // defaultAdapterAddressLookup() returns a callable; until replaced, it reads the table
    // installed above.
    EXPECT_EQ(defaultAdapterAddressLookup()("eth0"), std::vector<std::string>{"10.0.0.2"});
    EXPECT_TRUE(defaultAdapterAddressLookup()("eth1").empty());
    setDefaultAdapterAddressLookup([](const std::string&) { return std::vector<std::string>{"10.5.5.5"}; });
    EXPECT_EQ(defaultAdapterAddressLookup()("eth0"), std::vector<std::string>{"10.5.5.5"});
    // Setting nullptr brings back the lookup backed by the table, as the next check shows.
    setDefaultAdapterAddressLookup(nullptr);
    EXPECT_EQ(defaultAdapterAddressLookup()("eth0"), std::vector<std::string>{"10.0.0.2"});
}

TEST(SystemAdapterSource, NeverListsLoopbackAsEthernet)
{
    SystemAdapterSource source;
    std::vector<LocalAdapterInfo> table;
    ASSERT_TRUE(source.readAdapters(table));
    bool sawLoopback = false;
    for (const auto& adapter : table) {
        if (adapter.name == "lo") {
            sawLoopback = true;
            EXPECT_EQ(adapter.type, kAdapterTypeLoopback);
            ASSERT_FALSE(adapter.ipv4Addresses.empty());
            EXPECT_EQ(adapter.ipv4Addresses.front(), "127.0.0.1");
        }
    }
    EXPECT_TRUE(sawLoopback);
}

// ---- sweep targets -----------------------------------------------------------

std::uint32_t ip(const char* text)
{
    // A failed parse records a test failure and returns 0, so the caller still gets a value.
    std::uint32_t v = 0;
    EXPECT_TRUE(IPv4TargetList::parse(text, v)) << text;
    return v;
}

std::vector<std::uint32_t> walk(const IPv4TargetList& list)
{
    std::vector<std::uint32_t> out;
    // The cursor walks the list's intervals in order and yields each address once.
    IPv4TargetList::Cursor cursor(list.intervals());
    std::uint32_t a = 0;
    while (cursor.next(a))
        out.push_back(a);
    return out;
}

TEST(IPv4TargetList, ParseRefusesAnythingButADottedAddress)
{
    // These are refused: missing or extra parts, octets over 255, letters, a port, spaces at
    // either end, IPv6, names and hex.
    const char* refused[] = {"", "1.2.3", "1.2.3.4.5", "1.2.3.256", "256.1.1.1", "a.b.c.d", "192.168.1.1:80",
                             " 1.2.3.4", "1.2.3.4 ", "::1", "localhost", "0x7f.0.0.1"};
    std::uint32_t v = 42;
    for (const char* text : refused)
        EXPECT_FALSE(IPv4TargetList::parse(text, v)) << text;
    EXPECT_FALSE(IPv4TargetList::parse(nullptr, v));
    // None of the refusals wrote to v.
    EXPECT_EQ(v, 42u);
    ASSERT_TRUE(IPv4TargetList::parse("255.255.255.255", v));
    EXPECT_EQ(v, 0xffffffffu);
    ASSERT_TRUE(IPv4TargetList::parse("192.168.1.2", v));
    EXPECT_EQ(v, 0xc0a80102u);
}

TEST(IPv4TargetList, OverlappingRangesKeepTheirOrderAndEachAddressOnce)
{
    IPv4TargetList list;
    ASSERT_TRUE(list.add(ip("192.168.1.1"), ip("192.168.1.10")));
    // The second range overlaps the first, so the two merge into one interval from .1 to .20, with
    // 20 addresses.
    ASSERT_TRUE(list.add(ip("192.168.1.5"), ip("192.168.1.20")));
    std::vector<std::uint32_t> expected;
    for (std::uint32_t a = ip("192.168.1.1"); a <= ip("192.168.1.20"); ++a)
        expected.push_back(a);
    EXPECT_EQ(walk(list), expected);
    EXPECT_EQ(list.size(), 20u);
    EXPECT_EQ(list.intervals().size(), 1u);
}

TEST(IPv4TargetList, LaterRangesGoAfterEarlierOnesMinusWhatIsKnown)
{
    IPv4TargetList list;
    ASSERT_TRUE(list.add(ip("10.0.0.10"), ip("10.0.0.12")));
    ASSERT_TRUE(list.add(ip("10.0.0.1"), ip("10.0.0.3")));
    // Only the part not already known is kept: .2 to .3 and .10 to .11 are present, so .4 to .9 is
    // added, and it joins the .1 to .3 interval while the walk keeps .10 to .12 first.
    ASSERT_TRUE(list.add(ip("10.0.0.2"), ip("10.0.0.11")));   // adds .4 to .9
    ASSERT_TRUE(list.add(ip("10.0.0.5"), ip("10.0.0.5")));    // nothing new
    const std::vector<std::uint32_t> expected = {
        ip("10.0.0.10"), ip("10.0.0.11"), ip("10.0.0.12"), ip("10.0.0.1"), ip("10.0.0.2"), ip("10.0.0.3"),
        ip("10.0.0.4"),  ip("10.0.0.5"),  ip("10.0.0.6"),  ip("10.0.0.7"), ip("10.0.0.8"), ip("10.0.0.9")};
    EXPECT_EQ(walk(list), expected);
    EXPECT_EQ(list.size(), 12u);
}

TEST(IPv4TargetList, EndBelowBeginIsRefusedAndASingleAddressIsOneTarget)
{
    IPv4TargetList list;
    EXPECT_FALSE(list.add(ip("192.168.1.10"), ip("192.168.1.5")));
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(list.add(ip("192.168.1.5"), ip("192.168.1.5")));
    EXPECT_EQ(walk(list), std::vector<std::uint32_t>{ip("192.168.1.5")});
}

TEST(IPv4TargetList, HugeRangesCostOneInterval)
{
    IPv4TargetList list;
    // The tool's default range: 65,535 addresses in one interval.
    ASSERT_TRUE(list.add(ip("192.168.0.1"), ip("192.168.255.255")));
    EXPECT_EQ(list.size(), 65535u);
    EXPECT_EQ(list.intervals().size(), 1u);
    ASSERT_TRUE(list.add(0, 0xffffffffu));
    // The whole space adds the part below the first interval and the part above it; its size, 2 to
    // the 32nd, needs a 64-bit count.
    EXPECT_EQ(list.size(), 1ull << 32);
    EXPECT_EQ(list.intervals().size(), 3u);   // the first, what lies below it, what lies above
    // The walk ends after 255.255.255.255 instead of wrapping around.
    IPv4TargetList top;
    ASSERT_TRUE(top.add(ip("255.255.255.254"), ip("255.255.255.255")));
    // The walk ends at 0xffffffff rather than wrapping around to 0.
    EXPECT_EQ(walk(top), (std::vector<std::uint32_t>{0xfffffffeu, 0xffffffffu}));
    top.clear();
    EXPECT_TRUE(top.empty());
    EXPECT_EQ(top.size(), 0u);
}

TEST(IPv4TargetList, CursorKnowsTheLastAddress)
{
    IPv4TargetList list;
    ASSERT_TRUE(list.add(ip("10.0.0.1"), ip("10.0.0.2")));
    ASSERT_TRUE(list.add(ip("10.0.1.1"), ip("10.0.1.1")));
    IPv4TargetList::Cursor cursor(list.intervals());
    std::uint32_t a = 0;
    std::vector<bool> ends;
    // atEnd turns true only after the very last address, even when the list has two intervals: the
    // answers are false, false, true.
    while (cursor.next(a))
        ends.push_back(cursor.atEnd());
    EXPECT_EQ(ends, (std::vector<bool>{false, false, true}));
    IPv4TargetList empty;
    IPv4TargetList::Cursor none(empty.intervals());
    // A cursor on an empty list is at its end from the start, and next yields nothing.
    EXPECT_TRUE(none.atEnd());
    EXPECT_FALSE(none.next(a));
}

} // namespace
