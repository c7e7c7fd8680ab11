// The older-protocol listener end to end: a simulated device in its own
// network namespace multicasts announcements; the listener in the searcher's
// namespace reports them.

#include <gtest/gtest.h>

#include <algorithm>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "DeviceMulticastRecvThread.h"
#include "LocalAdapters.h"
#include "OlderAnnouncer.h"
#include "OlderMessages.h"
#include "OlderNetns.h"
#include "REREruzuzUzizudozIzoz.h"

using older_test::Collector;

namespace {

// Fixture for the listener tests. Each test starts a REREruzuzUzizudozIzoz in the searcher's
// namespace, sends from announcers whose sockets live in the device namespace, reads the reports
// from the shared collector, and calls stop at the end.
class OlderListenerTest : public older_test::OlderNetns
{
protected:
    // Starts the listener on the given adapters inside the searcher's namespace.
    int startListener(REREruzuzUzizudozIzoz& listener, const std::vector<std::string>& adapters)
    {
        // lookup() copies the adapter map as it is at this call, so any pair added afterwards is
        // unknown to this listener. Call addPair before startListener, as
        // HearsEveryAdapterOnlyOnce and RestartLeaksNothing do.
        listener.setAdapterAddressLookup(lookup());
        listener.setNetworkCardNameList(adapters);
        listener.setDeviceSearcherListener(&collector);
        // The scope holds this thread in the searcher's namespace until the function returns, so
        // the sockets opened by start are created there. EXPECT is used rather than ASSERT because
        // gtest's ASSERT macros only work in functions returning void.
        sim::NetnsScope in(host);
        EXPECT_TRUE(in.ok());
        return listener.start();
    }

    // An announcer on the device end of pair k.
    void openAnnouncer(sim::OlderAnnouncer& announcer, int k)
    {
        // A socket belongs to the namespace that was current when it was created, so the announcer
        // keeps sending from the device side after the scope ends.
        sim::NetnsScope in(dev);
        ASSERT_TRUE(in.ok());
        ASSERT_TRUE(announcer.open(devIp(k)));
    }

    // Only id, ip and gateway are set. Every other field keeps the OlderDeviceInfo default, and
    // the tests compare reports against those defaults (for example a.manufacturerId and
    // b.controlPort).
    sim::OlderDeviceInfo device(const std::string& id, const std::string& ip)
    {
        sim::OlderDeviceInfo info;
        info.deviceId = id;
        info.ip = ip;
        info.gateway = "198.18.1.254";
        return info;
    }

    Collector collector;
};

} // namespace

// One announcement of each type 16, 20 and 23, sent in this order. The reports are expected in the
// same order, with only the fields each type carries.
TEST_F(OlderListenerTest, ReportsAllThreeAnnouncementTypes)
{
    REREruzuzUzizudozIzoz listener;
    ASSERT_EQ(startListener(listener, {"h0"}), 0);
    sim::OlderAnnouncer announcer;
    openAnnouncer(announcer, 1);

    sim::OlderDeviceInfo a = device("OLD-16", devIp(1));
    sim::OlderDeviceInfo b = device("OLD-20", devIp(1));
    sim::OlderDeviceInfo c = device("OLD-23", devIp(1));
    c.productModel = "NVR-X";
    c.softwareVer = "V2.1";
    ASSERT_TRUE(announcer.announce(16, a));
    ASSERT_TRUE(announcer.announce(20, b));
    ASSERT_TRUE(announcer.announce(23, c));
    ASSERT_TRUE(collector.waitFor(3));

    const auto found = collector.found();
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].getDeviceId(), "OLD-16");
    EXPECT_EQ(found[0].getDeviceIP(), devIp(1));
    EXPECT_EQ(found[0].getManufacturerId(), a.manufacturerId);
    EXPECT_EQ(found[0].getProductModel(), "");   // type 16 carries none
    EXPECT_EQ(found[1].getDeviceId(), "OLD-20");
    EXPECT_EQ(found[1].getProductModel(), b.productModel);
    EXPECT_EQ(found[1].getSoftWareInfo(), b.softwareVer);
    EXPECT_EQ(found[1].getDevicePort(), b.controlPort);
    EXPECT_EQ(found[2].getDeviceId(), "OLD-23");
    EXPECT_EQ(found[2].getProductModel(), "NVR-X");
    EXPECT_EQ(found[2].getSoftWareInfo(), "V2.1");
    EXPECT_EQ(found[2].getHardWareInfo(), c.hardwareVer);
    EXPECT_EQ(found[2].getDeviceType(), c.deviceType);
    listener.stop();
}

// Seven malformed packets are sent between good ones. None may be reported, each must be counted
// as dropped, and the single socket must stay open.
TEST_F(OlderListenerTest, MalformedAnnouncementsAmongGoodOnesCostNothing)
{
    REREruzuzUzizudozIzoz listener;
    ASSERT_EQ(startListener(listener, {"h0"}), 0);
    sim::OlderAnnouncer announcer;
    openAnnouncer(announcer, 1);

    // A well-formed type-23 announcement with only its first byte changed.
    sim::Bytes badMark = sim::olderAnnouncement(23, device("BAD-MARK", devIp(1)));
    badMark[0] = 0xFE;
    // The same packet as a good type-16 announcement, minus its last 7 bytes.
    sim::Bytes cut = sim::olderAnnouncement(16, device("BAD-CUT", devIp(1)));
    cut.resize(cut.size() - 7);
    const sim::Bytes unknownType = sim::olderPacket(17, sim::Bytes(12, 0));
    const std::string notXml = "<DeviceInfo DeviceID=\"BAD-XML\"";
    const sim::Bytes badXml = sim::olderPacket(23, sim::Bytes(notXml.begin(), notXml.end()));
    const sim::Bytes lyingLength = sim::olderPacket(16, sim::olderBroadcastBody(device("BAD-LEN", devIp(1))), 300);
    const sim::Bytes commandProtocol(24, 0xAF);
    const sim::Bytes empty;   // not even a head

    ASSERT_TRUE(announcer.announce(23, device("GOOD-1", devIp(1))));
    // Every bad packet is sent after GOOD-1 and before GOOD-2, so a listener that stopped reading
    // after any of them would never report GOOD-2 or GOOD-3.
    for (const sim::Bytes* bad : std::initializer_list<const sim::Bytes*>{&badMark, &cut, &unknownType, &badXml, &lyingLength, &commandProtocol, &empty})
        ASSERT_TRUE(announcer.sendRaw(*bad));
    ASSERT_TRUE(announcer.announce(16, device("GOOD-2", devIp(1))));
    ASSERT_TRUE(announcer.announce(20, device("GOOD-3", devIp(1))));
    // Announcements arrive in order, so once GOOD-3 is reported all seven bad ones have been
    // handled, and the counters can be read without waiting again.
    ASSERT_TRUE(collector.waitFor(3));

    // Nothing was reported for the bad ones, and the socket still listens.
    EXPECT_EQ(collector.ids(), (std::vector<std::string>{"GOOD-1", "GOOD-2", "GOOD-3"}));
    // Exactly one drop per raw packet: 7.
    EXPECT_EQ(listener.impl()->droppedCount(), 7);
    EXPECT_EQ(listener.impl()->openSocketCount(), 1);
    listener.stop();
}

// With the filter on, a record identical to the last one reported is dropped, and a change to any
// field lets it through.
TEST_F(OlderListenerTest, DuplicateFilter)
{
    REREruzuzUzizudozIzoz listener;
    listener.setDeviceFilterFlag(true);
    ASSERT_EQ(startListener(listener, {"h0"}), 0);
    sim::OlderAnnouncer announcer;
    openAnnouncer(announcer, 1);

    sim::OlderDeviceInfo d = device("DUP", devIp(1));
    ASSERT_TRUE(announcer.announce(23, d));
    ASSERT_TRUE(announcer.announce(23, d));   // dropped: the same record
    d.softwareVer = "V9.9";
    ASSERT_TRUE(announcer.announce(23, d));   // reported: a field changed
    ASSERT_TRUE(announcer.announce(23, d));   // dropped again
    // MARK goes last, so waiting for three reports also proves that both duplicates were handled
    // and dropped.
    ASSERT_TRUE(announcer.announce(23, device("MARK", devIp(1))));
    ASSERT_TRUE(collector.waitFor(3));
    EXPECT_EQ(collector.ids(), (std::vector<std::string>{"DUP", "DUP", "MARK"}));
    EXPECT_EQ(collector.found()[1].getSoftWareInfo(), "V9.9");
    listener.stop();
}

// Without setDeviceFilterFlag, five identical records give five reports.
TEST_F(OlderListenerTest, WithoutTheFilterEveryAnnouncementIsReported)
{
    REREruzuzUzizudozIzoz listener;
    ASSERT_EQ(startListener(listener, {"h0"}), 0);
    sim::OlderAnnouncer announcer;
    openAnnouncer(announcer, 1);
    const sim::OlderDeviceInfo d = device("SAME", devIp(1));
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(announcer.announce(23, d));
    ASSERT_TRUE(collector.waitFor(5));
    EXPECT_EQ(collector.found().size(), 5u);
    listener.stop();
}

// With the filter on and two ranges added, a record is reported only if its own ip field falls in
// a range. All records come from the same sender, devIp(1).
TEST_F(OlderListenerTest, RangeFilter)
{
    REREruzuzUzizudozIzoz listener;
    listener.setDeviceFilterFlag(true);
    ASSERT_TRUE(listener.addSearchDeviceIPRange("198.18.1.1", "198.18.1.20"));
    ASSERT_TRUE(listener.addSearchDeviceIPRange("198.18.5.0", "198.18.5.255"));
    ASSERT_EQ(startListener(listener, {"h0"}), 0);
    sim::OlderAnnouncer announcer;
    openAnnouncer(announcer, 1);

    ASSERT_TRUE(announcer.announce(23, device("OUTSIDE", "198.18.1.30")));
    ASSERT_TRUE(announcer.announce(23, device("NO-IP", "")));
    ASSERT_TRUE(announcer.announce(23, device("NOT-AN-IP", "198.18.1")));
    ASSERT_TRUE(announcer.announce(23, device("INSIDE-1", "198.18.1.20")));
    ASSERT_TRUE(announcer.announce(23, device("INSIDE-2", "198.18.5.77")));
    // The two inside records come last, so two reports mean the three rejected ones were already
    // handled.
    ASSERT_TRUE(collector.waitFor(2));
    EXPECT_EQ(collector.ids(), (std::vector<std::string>{"INSIDE-1", "INSIDE-2"}));
    listener.stop();
}

TEST_F(OlderListenerTest, RangesAskedForButNoneValidLetNothingThrough)
{
    // A range the user typed that is no address range at all still asks for
    // a filter: without any valid range nothing may be reported, not every
    // device on the network.
    REREruzuzUzizudozIzoz listener;
    // The upper bound is not an address, so the range is refused.
    EXPECT_FALSE(listener.addSearchDeviceIPRange("198.18.1.1", "not an address"));
    EXPECT_FALSE(listener.addSearchDeviceIPRange("198.18.1.20", "198.18.1.1"));
    ASSERT_EQ(startListener(listener, {"h0"}), 0);
    sim::OlderAnnouncer announcer;
    openAnnouncer(announcer, 1);
    for (const char* id : {"A", "B", "C"})
        ASSERT_TRUE(announcer.announce(23, device(id, devIp(1))));
    // Announcements travel in order: once a later one has been taken in,
    // the earlier ones were too.
    ASSERT_TRUE(announcer.announce(23, device("D", devIp(1))));
    // Read before the wait. It must not change, because filtered announcements are handled without
    // being counted as drops or reported.
    const int dropped = listener.impl()->droppedCount();
    // handledCount reaching 4 means A to D were all taken in. The wait gives up after 10000 ms.
    ASSERT_TRUE(sim::eventually([&] { return listener.impl()->handledCount() >= 4; }, 10000));
    EXPECT_TRUE(collector.found().empty());
    EXPECT_EQ(listener.impl()->droppedCount(), dropped);
    listener.stop();

    // A valid range added later is the filter.
    ASSERT_TRUE(listener.addSearchDeviceIPRange("198.18.1.2", "198.18.1.2"));
    ASSERT_EQ(startListener(listener, {"h0"}), 0);
    ASSERT_TRUE(announcer.announce(23, device("OUTSIDE", "198.18.1.3")));
    ASSERT_TRUE(announcer.announce(23, device("INSIDE", devIp(1))));
    ASSERT_TRUE(collector.waitFor(1));
    EXPECT_EQ(collector.ids(), std::vector<std::string>{"INSIDE"});
    listener.stop();
}

// The second pair must exist before startListener copies the adapter map.
TEST_F(OlderListenerTest, HearsEveryAdapterOnlyOnce)
{
    addPair();
    REREruzuzUzizudozIzoz listener;
    ASSERT_EQ(startListener(listener, {"h0", "h1"}), 0);
    // One socket per adapter that has an address.
    EXPECT_EQ(listener.impl()->openSocketCount(), 2);
    sim::OlderAnnouncer first;
    sim::OlderAnnouncer second;
    openAnnouncer(first, 1);
    openAnnouncer(second, 2);
    ASSERT_TRUE(first.announce(23, device("VIA-1", devIp(1))));
    ASSERT_TRUE(second.announce(23, device("VIA-2", devIp(2))));
    // Each MARK follows its VIA on the same link, so the MARK reports arrive after both VIA ones.
    // An announcement heard twice would add an extra id to the list.
    ASSERT_TRUE(first.announce(23, device("MARK-1", devIp(1))));
    ASSERT_TRUE(second.announce(23, device("MARK-2", devIp(2))));
    ASSERT_TRUE(collector.waitFor(4));
    // Each announcement reached only the socket of its own adapter.
    auto ids = collector.ids();
    // Reports from the two adapters may interleave in any order, so the ids are sorted before
    // comparing.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::string>{"MARK-1", "MARK-2", "VIA-1", "VIA-2"}));
    listener.stop();
}

TEST_F(OlderListenerTest, StartRules)
{
    REREruzuzUzizudozIzoz listener;
    ASSERT_EQ(startListener(listener, {"h0"}), 0);
    // Descriptors open while the first start is running.
    const int open = sim::openDescriptorCount();
    {
        sim::NetnsScope in(host);
        // A second start while running is expected to return -11 and open nothing.
        EXPECT_EQ(listener.start(), -11);
    }
    EXPECT_EQ(sim::openDescriptorCount(), open);
    listener.stop();

    // No adapter has an address: -214, no thread, nothing left open.
    const int before = sim::openDescriptorCount();
    REREruzuzUzizudozIzoz none;
    const int withObject = sim::openDescriptorCount();
    // Neither name is in the lookup map, so no adapter has an address.
    EXPECT_EQ(startListener(none, {"missing", "gone"}), -214);
    EXPECT_EQ(none.impl()->openSocketCount(), 0);
    EXPECT_EQ(sim::openDescriptorCount(), withObject);
    EXPECT_GE(withObject, before);
}

TEST_F(OlderListenerTest, AnAdapterWithoutAnAddressIsPassedOver)
{
    // A veth pair in the searcher's namespace, up, without an IPv4 address;
    // the listener asks the system's adapter table there.
    ASSERT_TRUE(host.ip({"link", "add", "x0", "type", "veth", "peer", "name", "x1"}));
    ASSERT_TRUE(host.ip({"link", "set", "x0", "up"}));
    ASSERT_TRUE(host.ip({"link", "set", "x1", "up"}));
    REREruzuzUzizudozIzoz listener;
    // A null lookup means the listener gets addresses from the system instead.
    listener.setAdapterAddressLookup(nullptr);
    listener.setDeviceSearcherListener(&collector);
    {
        sim::NetnsScope in(host);
        ASSERT_TRUE(in.ok());
        setLocalAdapterSource(nullptr);
        std::vector<std::string> names;
        getEthernetAdapterNames(names);
        // The namespace holds h0 and the two ends x0 and x1, giving three names.
        ASSERT_EQ(names.size(), 3u);
        listener.setNetworkCardNameList(names);
        ASSERT_EQ(listener.start(), 0);
    }
    // Only h0 has an IPv4 address, so only one socket opens.
    EXPECT_EQ(listener.impl()->openSocketCount(), 1);
    sim::OlderAnnouncer announcer;
    openAnnouncer(announcer, 1);
    ASSERT_TRUE(announcer.announce(23, device("HEARD", devIp(1))));
    ASSERT_TRUE(collector.waitFor(1));
    EXPECT_EQ(collector.ids(), std::vector<std::string>{"HEARD"});
    listener.stop();

    // Only the adapters without an address: nothing to listen on.
    REREruzuzUzizudozIzoz none;
    none.setAdapterAddressLookup(nullptr);
    none.setDeviceSearcherListener(&collector);
    none.setNetworkCardNameList({"x0", "x1"});
    sim::NetnsScope in(host);
    ASSERT_TRUE(in.ok());
    // Same code as for unknown names in StartRules: no adapter had an address.
    EXPECT_EQ(none.start(), -214);
    EXPECT_EQ(none.impl()->openSocketCount(), 0);
}

TEST_F(OlderListenerTest, RestartLeaksNothing)
{
    addPair();
    // Counted before the listener exists. After the scope it must be back to this value.
    const int baseline = sim::openDescriptorCount();
    {
        REREruzuzUzizudozIzoz listener;
        const int idle = sim::openDescriptorCount();
        sim::OlderAnnouncer announcer;
        openAnnouncer(announcer, 1);
        const int withAnnouncer = sim::openDescriptorCount();
        for (int round = 0; round < 3; ++round) {
            // The same object is started three times, on two adapters each time.
            ASSERT_EQ(startListener(listener, {"h0", "h1"}), 0) << "round " << round;
            // Exactly two more descriptors, one socket per adapter.
            EXPECT_EQ(sim::openDescriptorCount(), withAnnouncer + 2);
            const std::string id = "ROUND-" + std::to_string(round);
            ASSERT_TRUE(announcer.announce(23, device(id, devIp(1))));
            // The collector keeps reports across rounds, so round k waits for k + 1 of them.
            ASSERT_TRUE(collector.waitFor(static_cast<std::size_t>(round + 1)));
            listener.stop();
            // stop must close both sockets of the round.
            EXPECT_EQ(sim::openDescriptorCount(), withAnnouncer) << "round " << round;
        }
        // One report per round: no socket of an earlier round still hears.
        EXPECT_EQ(collector.ids(), (std::vector<std::string>{"ROUND-0", "ROUND-1", "ROUND-2"}));
        announcer.close();
        // Closing the announcer returns the count to the level before it was opened. Leaving the
        // scope then destroys the listener and must return to baseline.
        EXPECT_EQ(sim::openDescriptorCount(), idle);
    }
    EXPECT_EQ(sim::openDescriptorCount(), baseline);
}

TEST_F(OlderListenerTest, SimulatorProgramAnnounces)
{
    REREruzuzUzizudozIzoz listener;
    listener.setDeviceFilterFlag(true);
    ASSERT_EQ(startListener(listener, {"h0"}), 0);

    // Everything the child needs is made before the fork.
    const std::string ns = dev.name();
    const std::string adapter = devIp(1);
    // Between fork and exec the child calls only execlp and _exit.
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    // The child runs the simulator program in the device namespace through "ip netns exec".
    // _exit(127) stops a failed exec from running the test's code twice.
    if (pid == 0) {
        ::execlp("ip", "ip", "netns", "exec", ns.c_str(), KVSIM_PROGRAM, "--adapter", adapter.c_str(),
                 "--device-id", "FROM-PROGRAM", "--model", "SIM-PROG", "--announce", "16,20,23", "--repeat", "200",
                 "--interval-ms", "50", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // 200 repeats at 50 ms intervals keep the program announcing for about 10 s. The wait allows
    // up to 20000 ms for the first report.
    const bool heard = collector.waitFor(1, 20000);
    ::kill(pid, SIGTERM);
    // Filled by waitpid only to reap the child, which is killed whether or not a report came, so
    // it never outlives the test.
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Asserted only after the child is reaped.
    ASSERT_TRUE(heard);
    EXPECT_EQ(collector.found()[0].getDeviceId(), "FROM-PROGRAM");
    listener.stop();
}
