// Multicast discovery end to end: simulated devices in their own network
// namespaces answer the discovery request; the service in the searcher's
// namespace, on the adapters the system lists there, reports them.

#include <gtest/gtest.h>

#include <algorithm>

#include "DeviceDiscoveryService.h"
#include "DeviceDiscoveryServiceImpl.h"
#include "KVRuntimeError.h"
#include "SearchNetns.h"
#include "SimDiscoveryResponder.h"

using search_test::eventually;
using search_test::Found;

namespace {

// Builds the record a simulated device answers with. Every field is fixed except those derived
// from `id` and the address, so the checks below can spell out each expected value: for id "A" the
// name is "camera A", the model "IPC-A" and the serial "SN-A".
sim::SimDeviceSummary summary(const std::string& id, const std::string& ip)
{
    sim::SimDeviceSummary s;
    s.deviceId = id;
    s.deviceType = 1;
    s.deviceName = "camera " + id;
    s.deviceIp = ip;
    s.devicePort = 30001;
    s.mac = "00:0A:0B:0C:0D:0E";
    s.manufacturerName = "Maker";
    s.manufacturerId = "12";
    s.productModel = "IPC-" + id;
    s.serialNumber = "SN-" + id;
    s.softwareVersion = "V2.3.4";
    s.hardwareVersion = "HW-B";
    return s;
}

// Fixture for the discovery tests. `found` collects every device the service reports. It is handed
// to the service through `listener`, and the tests read the results through the raw pointer.
class Discovery : public search_test::SearchNetns
{
protected:
    // A responder in `ns` on the adapter with address `ip`.
    void startDevice(sim::SimDiscoveryResponder& device, const sim::NetNamespace& ns, const std::string& ip,
                     const std::vector<sim::SimDeviceSummary>& devices)
    {
        // ASSERT_TRUE inside the lambda returns only from the lambda. A failed start is recorded
        // as a fatal failure, but the calling test goes on unless it checks for that itself.
        inside(ns, [&] { ASSERT_TRUE(device.start(ip, devices)); });
    }

    // Starts the service in the searcher's namespace on its Ethernet adapters.
    int startService(DeviceDiscoveryService& service, bool filter, int periodMs = 10000)
    {
        // The adapter names are read inside the searcher's namespace, because the veth ends exist
        // only there. Names, listener, filter and request period are all set before start(). The
        // result is start()'s code, which the tests expect to be 0 on success.
        return inside(host, [&] {
            std::vector<std::string> names;
            getEthernetAdapterNames(names);
            service.setNetworkCardNameList(names);
            service.setListener(listener);
            service.setFilterFlag(filter);
            service.impl()->setRequestPeriodMs(periodMs);
            return service.start();
        });
    }

    // Read by the tests while `listener` hands the same object to the service.
    Found* found = new Found;
    SafePointer<IDeviceDiscoveryListener> listener{found};
};

TEST_F(Discovery, TheSearcherSeesItsVethEndsAsEthernetAdapters)
{
    addDevicePair();
    addDevicePair();
    inside(host, [&] {
        std::vector<std::string> names;
        getEthernetAdapterNames(names);
        EXPECT_EQ(names, (std::vector<std::string>{"s1", "s2"}));   // loopback left out
        std::vector<std::string> addresses;
        getAdapterIPAddresses("s2", 1, addresses);
        EXPECT_EQ(addresses, std::vector<std::string>{hostIp(2)});
        addresses.clear();
        getAdapterIPAddresses("lo", 1, addresses);
        EXPECT_TRUE(addresses.empty());
    });
}

TEST_F(Discovery, AnswersToTheGroupAndStraightToTheSenderAreBothReported)
{
    sim::NetNamespace& devA = addDevicePair();
    sim::NetNamespace& devB = addDevicePair();
    sim::SimDiscoveryResponder a;
    sim::SimDiscoveryResponder b;
    // Only b is told to reply to the sender; a keeps the responder's own reply mode. That way both
    // routes back to the searcher are exercised in one run.
    b.setReplyTo(sim::SimDiscoveryResponder::ReplyTo::Sender);
    startDevice(a, devA, devIp(1), {summary("A", devIp(1))});
    startDevice(b, devB, devIp(2), {summary("B", devIp(2))});

    DeviceDiscoveryService service;
    ASSERT_EQ(startService(service, true), 0);
    EXPECT_EQ(service.impl()->threadName(), "DeviceDiscoveryServiceImpl");
    // Waits until two reports have arrived before stopping, so the checks below see both devices.
    ASSERT_TRUE(found->waitFor(2));
    service.stop();

    auto all = found->found();
    // Sorted by id because the two answers may arrive in either order.
    std::sort(all.begin(), all.end(),
              [](const DeviceSummaryInfo& x, const DeviceSummaryInfo& y) { return x.getDeviceId() < y.getDeviceId(); });
    ASSERT_EQ(all.size(), 2u);
    const DeviceSummaryInfo& first = all[0];
    EXPECT_EQ(first.getDeviceId(), "A");
    EXPECT_EQ(first.getDeviceType(), 1);
    EXPECT_EQ(first.getDeviceName(), "camera A");
    EXPECT_EQ(first.getDeviceIP(), devIp(1));
    EXPECT_EQ(first.getDevicePort(), 30001);
    EXPECT_EQ(first.getMACAddr(), "00:0A:0B:0C:0D:0E");
    EXPECT_EQ(first.getManufacturerName(), "Maker");
    EXPECT_EQ(first.getManufacturerId(), "12");
    EXPECT_EQ(first.getProductModel(), "IPC-A");
    EXPECT_EQ(first.getSN(), "SN-A");
    EXPECT_EQ(first.getSoftWareInfo(), "V2.3.4");
    EXPECT_EQ(first.getHardWareInfo(), "HW-B");
    EXPECT_EQ(all[1].getDeviceId(), "B");
    EXPECT_EQ(all[1].getDeviceIP(), devIp(2));

    // Each adapter sent the request from its own address: command 30539,
    // sequence 0, session 0, flags off, body type 1.
    for (auto* device : {&a, &b}) {
        // requests() holds the heads the responder received; only the first request is checked
        // against the expected header values.
        const auto heads = device->requests();
        ASSERT_FALSE(heads.empty());
        EXPECT_EQ(heads[0].commandId, 30539);
        EXPECT_EQ(heads[0].sequence, 0);
        EXPECT_EQ(heads[0].sessionId, 0);
        EXPECT_EQ(heads[0].flagByteA, 0);
        EXPECT_EQ(heads[0].flagByteB, 0);
        EXPECT_EQ(heads[0].bodyType, 1);
    }
    EXPECT_EQ(a.requestSources().front(), hostIp(1));
    EXPECT_EQ(b.requestSources().front(), hostIp(2));
    // Both answers parsed, so the service dropped no datagram.
    EXPECT_EQ(service.impl()->droppedCount(), 0);
}

TEST_F(Discovery, SeveralDevicesBehindABridgeAnswerOneAdapter)
{
    const auto devices = addBridgeSegment(2);
    sim::SimDiscoveryResponder first;
    sim::SimDiscoveryResponder second;
    second.setReplyTo(sim::SimDiscoveryResponder::ReplyTo::Sender);
    startDevice(first, *devices[0], bridgeDevIp(0), {summary("B1", bridgeDevIp(0)), summary("B2", bridgeDevIp(0))});
    startDevice(second, *devices[1], bridgeDevIp(1), {summary("B3", bridgeDevIp(1))});

    DeviceDiscoveryService service;
    ASSERT_EQ(startService(service, true), 0);
    ASSERT_TRUE(found->waitFor(3));
    service.stop();
    std::vector<std::string> ids = found->ids();
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::string>{"B1", "B2", "B3"}));
}

TEST_F(Discovery, WithTheFilterARepeatedAnswerIsReportedOnceWithoutItEveryTime)
{
    sim::NetNamespace& dev = addDevicePair();
    sim::SimDiscoveryResponder device;
    startDevice(device, dev, devIp(1), {summary("A", devIp(1))});
    // Each round uses a fresh collector and service on adapter s1 with a 200 ms period. The same
    // unchanged answer therefore arrives again and again.
    for (bool filter : {true, false}) {
        auto* seen = new Found;
        SafePointer<IDeviceDiscoveryListener> own(seen);
        DeviceDiscoveryService service;
        inside(host, [&] {
            service.setNetworkCardNameList({"s1"});
            service.setListener(own);
            service.setFilterFlag(filter);
            service.impl()->setRequestPeriodMs(200);
            ASSERT_EQ(service.start(), 0);
        });
        // Waits for at least three handled answers; the filter value is appended to the message so
        // a failure names its round.
        ASSERT_TRUE(eventually([&] { return service.impl()->handledCount() >= 3; })) << "filter " << filter;
        service.stop();
        // With the filter the repeats collapse into one report. Without it, each handled answer is
        // reported, so the count equals handledCount().
        if (filter)
            EXPECT_EQ(seen->count(), 1u);
        else
            EXPECT_EQ(seen->count(), static_cast<std::size_t>(service.impl()->handledCount()));
        EXPECT_GE(service.impl()->requestCount(), 3);
    }
}

TEST_F(Discovery, AChangedRecordIsReportedAgainAndARestartForgetsWhatWasKept)
{
    sim::NetNamespace& dev = addDevicePair();
    sim::SimDiscoveryResponder device;
    const auto before = summary("A", devIp(1));
    auto after = before;
    after.deviceIp = "198.18.1.77";
    startDevice(device, dev, devIp(1), {before});

    DeviceDiscoveryService service;
    ASSERT_EQ(startService(service, true, 200), 0);
    ASSERT_TRUE(found->waitFor(1));
    device.setDevices({after});
    ASSERT_TRUE(found->waitFor(2));
    // Back to the first content: both are kept, so nothing new is reported.
    device.setDevices({before});
    // Takes a snapshot of the handled count, then waits for three more. This makes sure the
    // reverted record was heard several times before the report count is checked.
    const int handled = service.impl()->handledCount();
    ASSERT_TRUE(eventually([&] { return service.impl()->handledCount() >= handled + 3; }));
    EXPECT_EQ(found->count(), 2u);
    EXPECT_EQ(found->found()[1].getDeviceIP(), "198.18.1.77");

    service.stop();
    // The restart runs inside the searcher's namespace, like the first start. A third report of
    // the first content, with its address devIp(1), shows that the kept records were dropped by
    // stop() and start().
    ASSERT_EQ(inside(host, [&] { return service.start(); }), 0);
    ASSERT_TRUE(found->waitFor(3));
    service.stop();
    EXPECT_EQ(found->found()[2].getDeviceIP(), devIp(1));
}

TEST_F(Discovery, AMalformedDatagramIsDroppedAndTheSocketKeepsListening)
{
    sim::NetNamespace& dev = addDevicePair();
    sim::SimDiscoveryResponder device;
    sim::CommandHead head;
    head.commandId = 30540;
    sim::XmlElement result("Result");
    result.set("Code", 0);
    // Queued ahead of the device's answer are a 3-byte datagram, 100 bytes of 'A', a message whose
    // XML breaks off, and a well-formed message carrying only a Result record.
    device.pushBeforeNextAnswer({sim::Bytes{0xAF, 0xAF, 0x00}, sim::Bytes(100, 0x41),
                                 sim::writeCommandMessage(head, "<Parameters Version=\"1\"><Broken"),
                                 sim::writeCommandMessage(head, sim::writeXmlBody({result}))});
    startDevice(device, dev, devIp(1), {summary("A", devIp(1))});

    DeviceDiscoveryService service;
    ASSERT_EQ(startService(service, true, 200), 0);
    ASSERT_TRUE(found->waitFor(1));
    EXPECT_EQ(found->found()[0].getDeviceId(), "A");
    // Three that do not parse were dropped; the message without a device was
    // read and reported nothing.
    ASSERT_TRUE(eventually([&] { return service.impl()->droppedCount() == 3; }));
    // One receive socket is still open and no receive error was counted, so bad input did not
    // close or fail the socket.
    EXPECT_EQ(service.impl()->activeReceiveSockets(), 1);
    EXPECT_EQ(service.impl()->receiveErrorCount(), 0);

    // The socket still hears answers: a changed record arrives.
    auto changed = summary("A", devIp(1));
    // Only the software version changes, and the filter reports the record again; that proves the
    // socket still receives.
    changed.softwareVersion = "V2.3.5";
    device.setDevices({changed});
    ASSERT_TRUE(found->waitFor(2));
    service.stop();
    EXPECT_EQ(found->found()[1].getSoftWareInfo(), "V2.3.5");
}

TEST_F(Discovery, StartRefusesWhatItCannotDoAndLeavesNothingOpen)
{
    addDevicePair();
    DeviceDiscoveryService service;
    inside(host, [&] {
        // No adapters, then no listener.
        service.setListener(listener);
        // `service` has a listener but no adapter names, and `bare` has names but no listener;
        // both starts give -661.
        EXPECT_EQ(service.start(), -661);
        DeviceDiscoveryService bare;
        bare.setNetworkCardNameList({"s1"});
        EXPECT_EQ(bare.start(), -661);
        SafePointer<IDeviceDiscoveryListener> empty;
        EXPECT_THROW(bare.setListener(empty), KVRuntimeError);

        // No adapter of these names has an IPv4 address (one is unknown,
        // loopback is no Ethernet adapter): -214, and nothing stays open.
        const int descriptors = sim::openDescriptorCount();
        service.setNetworkCardNameList({"nosuch", "lo"});
        EXPECT_EQ(service.start(), -214);
        EXPECT_EQ(sim::openDescriptorCount(), descriptors);
        EXPECT_FALSE(service.impl()->isRunning());

        service.setNetworkCardNameList({"s1"});
        ASSERT_EQ(service.start(), 0);
        const int running = sim::openDescriptorCount();
        // A second start while running gives -11 and opens nothing more; stop() brings the count
        // back to the baseline taken before the first start.
        EXPECT_EQ(service.start(), -11);
        EXPECT_EQ(sim::openDescriptorCount(), running);
        service.stop();
        EXPECT_EQ(sim::openDescriptorCount(), descriptors);
    });
}

TEST_F(Discovery, AnAdapterWithoutAnAddressIsPassedOver)
{
    // A veth pair inside the searcher's namespace, up but without an IPv4
    // address (only the IPv6 link-local ones the system gives it), like a
    // bridge port or a container's veth end: to the system an Ethernet
    // adapter like any other.
    ASSERT_TRUE(host.ip({"link", "add", "x0", "type", "veth", "peer", "name", "x1"}));
    ASSERT_TRUE(host.ip({"link", "set", "x0", "up"}));
    ASSERT_TRUE(host.ip({"link", "set", "x1", "up"}));
    sim::NetNamespace& dev = addDevicePair();
    sim::SimDiscoveryResponder device;
    startDevice(device, dev, devIp(1), {summary("A", devIp(1))});
    inside(host, [&] {
        std::vector<std::string> names;
        getEthernetAdapterNames(names);
        std::sort(names.begin(), names.end());
        // Sorted because the system's adapter order is not fixed. The unaddressed x0 and x1 are
        // listed as Ethernet adapters, while the addressed list holds only s1.
        EXPECT_EQ(names, (std::vector<std::string>{"s1", "x0", "x1"}));
        std::vector<std::string> usable;
        getAddressedEthernetAdapterNames(usable);
        EXPECT_EQ(usable, std::vector<std::string>{"s1"});
    });

    // Started on every Ethernet adapter: the one with an address works.
    DeviceDiscoveryService service;
    // startService passes all three names, yet only one receive socket opens: the one for s1.
    ASSERT_EQ(startService(service, true, 200), 0);
    EXPECT_EQ(service.impl()->activeReceiveSockets(), 1);
    ASSERT_TRUE(found->waitFor(1));
    EXPECT_EQ(found->found()[0].getDeviceId(), "A");
    service.stop();

    // Only adapters without an address: nothing to work on.
    inside(host, [&] {
        DeviceDiscoveryService none;
        none.setNetworkCardNameList({"x0", "x1"});
        none.setListener(listener);
        const int descriptors = sim::openDescriptorCount();
        // Adapters without an IPv4 address give the same -214 as unknown names, and nothing stays
        // open.
        EXPECT_EQ(none.start(), -214);
        EXPECT_FALSE(none.impl()->isRunning());
        EXPECT_EQ(sim::openDescriptorCount(), descriptors);
    });
}

TEST_F(Discovery, TheLastRequestTimeSurvivesARestart)
{
    sim::NetNamespace& dev = addDevicePair();
    sim::SimDiscoveryResponder device;
    startDevice(device, dev, devIp(1), {summary("A", devIp(1))});
    DeviceDiscoveryService service;
    // A 600000 ms period with the filter off means the first run sends one request and waits
    // minutes before the next.
    ASSERT_EQ(startService(service, false, 600000), 0);
    ASSERT_TRUE(found->waitFor(1));
    service.stop();
    ASSERT_EQ(inside(host, [&] { return service.start(); }), 0);
    // Two passes of the new run went by without a request of their own.
    const int passes = service.impl()->passCount();
    ASSERT_TRUE(eventually([&] { return service.impl()->passCount() >= passes + 2; }));
    service.stop();
    // Device and service both count one request in total, so the restarted run sent none.
    EXPECT_EQ(device.requestCount(), 1u);
    EXPECT_EQ(service.impl()->requestCount(), 1);
}

} // namespace
