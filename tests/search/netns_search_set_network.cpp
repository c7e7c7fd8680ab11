// The set-network command over multicast end to end: a simulated device in
// its own network namespace reads the request with its own XML reader and
// credential descrambler, takes the settings and answers; the modifier in
// the searcher's namespace waits for that answer.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "DeviceDiscoveryService.h"
#include "DeviceDiscoveryServiceImpl.h"
#include "DeviceId.h"
#include "HostNetwork.h"
#include "InetAddr.h"
#include "SDKDeviceModifier.h"
#include "SearchNetns.h"
#include "SimCredentials.h"
#include "SimDiscoveryResponder.h"
#include "SimSetNetworkResponder.h"
#include "SimSocket.h"
#include "User.h"

using search_test::Found;

namespace {

const char* kDeviceId = "DEV-7";

class SetNetwork : public search_test::SearchNetns
{
protected:
    void SetUp() override
    {
        SearchNetns::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        dev = &addDevicePair();
        sim::SimAdapter current;
        current.netId = 1;
        current.localIp = devIp(1);
        current.mask = "255.255.255.0";
        device.setCredentials("admin", "secret");
        inside(*dev, [&] { ASSERT_TRUE(device.start(devIp(1), kDeviceId, current)); });
    }

    static HostNetwork newSettings()
    {
        HostNetwork n;
        n.setNetId(1);
        n.setWorkingType(0);
        n.setDHCP(false);
        n.setLocalIp("198.18.1.50");
        n.setLocalSubnetMask("255.255.255.0");
        n.setGateway("198.18.1.254");
        n.setPrimaryDNSIp("198.18.1.53");
        n.setSpareDNSIp("");
        n.setIPProtoVer(1);
        return n;
    }

    static User credentials(const std::string& name, const std::string& password)
    {
        User u;
        u.setUserName(name);
        u.setPassword(password);
        u.setSourceId("not sent");
        u.setIP("10.1.1.1");
        u.setPort(99);
        return u;
    }

    static InetAddr adapter(const std::string& ip, int version = 1)
    {
        InetAddr a;
        a.setIP(ip);
        a.setPORT(1234);
        a.setIPProtoVer(version);
        return a;
    }

    int attempt(SDKDeviceModifier& modifier, const std::string& user = "admin", const std::string& password = "secret",
                const std::string& id = kDeviceId)
    {
        DeviceId deviceId;
        deviceId.setId(id);
        return inside(host, [&] {
            return modifier.setHostNetwork(adapter(hostIp(1)), newSettings(), credentials(user, password), deviceId,
                                           "s1");
        });
    }

    // Five more devices behind the same adapter answer discovery to the
    // group, which the searcher asks every 100 ms on the searcher's adapter;
    // returns once their answers arrive.
    void startBusyNetwork()
    {
        std::vector<sim::SimDeviceSummary> summaries;
        for (int i = 1; i <= 5; ++i) {
            sim::SimDeviceSummary s;
            s.deviceId = "OTHER-" + std::to_string(i);
            s.deviceIp = devIp(1);
            s.productModel = "IPC";
            summaries.push_back(s);
        }
        inside(*dev, [&] { ASSERT_TRUE(others.start(devIp(1), summaries)); });
        inside(host, [&] {
            discovery.setNetworkCardNameList({"s1"});
            discovery.setListener(listener);
            discovery.impl()->setRequestPeriodMs(100);
            ASSERT_EQ(discovery.start(), 0);
        });
        ASSERT_TRUE(found->waitFor(5));
    }

    sim::NetNamespace* dev = nullptr;
    sim::SimSetNetworkResponder device;
    sim::SimDiscoveryResponder others;
    Found* found = new Found;
    SafePointer<IDeviceDiscoveryListener> listener{found};
    DeviceDiscoveryService discovery;
};

TEST_F(SetNetwork, AnAcceptedChangeReturnsZeroAndTheDeviceTakesTheSettings)
{
    SDKDeviceModifier modifier;
    ASSERT_EQ(attempt(modifier), 0);

    const sim::SimAdapter now = device.adapter();
    EXPECT_EQ(now.localIp, "198.18.1.50");
    EXPECT_EQ(now.mask, "255.255.255.0");
    EXPECT_EQ(now.gateway, "198.18.1.254");
    EXPECT_EQ(now.primaryDns, "198.18.1.53");
    EXPECT_FALSE(now.dhcp);

    const auto requests = device.requests();
    ASSERT_EQ(requests.size(), 1u);
    const auto& r = requests[0];
    EXPECT_EQ(r.head.commandId, 32506);
    EXPECT_EQ(r.head.sessionId, 0);
    EXPECT_EQ(r.head.sequence, modifier.lastSequence());
    EXPECT_EQ(r.head.flagByteA, 0);
    EXPECT_EQ(r.head.flagByteB, 0);
    EXPECT_EQ(r.head.bodyType, 1);
    // Sent from the adapter's address on port 31002.
    EXPECT_EQ(r.fromIp, hostIp(1));
    EXPECT_EQ(r.fromPort, 31002);
    EXPECT_TRUE(r.credentialsRead);
    EXPECT_EQ(r.userName, "admin");
    EXPECT_TRUE(r.passwordMatched);
    // The body, record by record as written out by hand; the credentials are
    // the device's own scrambling of the plain texts.
    const std::string expected = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n")
                                 + "<Parameters Version=\"1\">\n"
                                 + "\t<User SourceId=\"\" IP=\"\" Port=\"0\" UserName=\""
                                 + sim::scrambleCredential("admin") + "\" Password=\""
                                 + sim::scrambleCredential("secret") + "\" />\n"
                                 + "\t<DeviceId Id=\"DEV-7\" />\n"
                                 + "\t<AdapterType Type=\"0\" />\n"
                                 + "\t<IPProtoVer IPProtoVer=\"1\" />\n"
                                 + "\t<HostNetwork NetId=\"1\" WorkingType=\"0\" DHCP=\"false\" "
                                   "LocalIp=\"198.18.1.50\" LocalSubnetMask=\"255.255.255.0\" "
                                   "Gateway=\"198.18.1.254\" PrimaryDNSIp=\"198.18.1.53\" SpareDNSIp=\"\" "
                                   "IPProtoVer=\"1\" />\n"
                                 + "</Parameters>\n";
    EXPECT_EQ(r.body, expected);
    EXPECT_EQ(r.head.payloadLength, static_cast<std::int32_t>(expected.size()));
}

TEST_F(SetNetwork, AnAnswerSentToTheGroupIsHeardToo)
{
    device.setReplyTo(sim::SimSetNetworkResponder::ReplyTo::Group);
    SDKDeviceModifier modifier;
    EXPECT_EQ(attempt(modifier), 0);
    EXPECT_EQ(device.adapter().localIp, "198.18.1.50");
}

TEST_F(SetNetwork, ANonZeroResultCodeOfTheAnswerIsReturned)
{
    SDKDeviceModifier modifier;
    EXPECT_EQ(attempt(modifier, "admin", "wrong"), -508);
    EXPECT_EQ(attempt(modifier, "root", "secret"), -507);
    device.setForcedCode(-12345);
    EXPECT_EQ(attempt(modifier), -12345);
    device.setForcedCode(std::nullopt);
    // None of them changed the device.
    EXPECT_EQ(device.adapter().localIp, devIp(1));
    EXPECT_EQ(device.requestCount(), 3u);
}

TEST_F(SetNetwork, AnAnswerWithoutResultRecordMeansSuccess)
{
    device.setResultOnSuccess(false);
    SDKDeviceModifier modifier;
    EXPECT_EQ(attempt(modifier), 0);
}

TEST_F(SetNetwork, OnlyOtherSetNetworkAnswersCountTowardTheLimit)
{
    auto reply = [](std::uint16_t sequence, std::int32_t session, std::int32_t command) {
        sim::CommandHead head;
        head.commandId = command;
        head.sequence = sequence;
        head.sessionId = session;
        sim::XmlElement result("Result");
        result.set("Code", 0);
        return sim::writeCommandMessage(head, sim::writeXmlBody({result}));
    };
    SDKDeviceModifier modifier;
    // The next sequence is the one after the last attempt's.
    ASSERT_EQ(attempt(modifier), 0);
    std::uint16_t next = static_cast<std::uint16_t>(modifier.lastSequence() + 1);

    // Three answers to other requests (another sequence, another session)
    // before the answer: success, all three counted.
    device.pushBeforeNextAnswer({reply(static_cast<std::uint16_t>(next + 100), 0, 32505), reply(next, 5, 32505),
                                 reply(static_cast<std::uint16_t>(next - 1), 0, 32505)});
    EXPECT_EQ(attempt(modifier), 0);
    EXPECT_EQ(modifier.lastForeignCount(), 3);
    EXPECT_EQ(modifier.lastSkippedCount(), 0);

    // Messages of other commands and datagrams that do not parse are
    // skipped, however many: they count toward nothing.
    next = static_cast<std::uint16_t>(modifier.lastSequence() + 1);
    std::vector<sim::Bytes> others;
    for (int i = 0; i < 6; ++i)
        others.push_back(reply(next, 0, 30540 + (i % 3)));
    others.push_back(sim::Bytes{1, 2, 3});
    others.push_back(sim::Bytes(30, 0xAF));
    others.push_back(reply(next, 0, 32504));
    others.push_back(reply(next, 0, 10000));
    device.pushBeforeNextAnswer(others);
    EXPECT_EQ(attempt(modifier), 0);
    EXPECT_EQ(modifier.lastForeignCount(), 0);
    EXPECT_EQ(modifier.lastSkippedCount(), 10);

    // Four answers to other requests before the answer: given up, whatever
    // else came in between.
    next = static_cast<std::uint16_t>(modifier.lastSequence() + 1);
    device.pushBeforeNextAnswer({reply(static_cast<std::uint16_t>(next + 1), 0, 32505), sim::Bytes{9},
                                 reply(next, 1, 32505), reply(next, 0, 32504),
                                 reply(static_cast<std::uint16_t>(next + 2), 0, 32505),
                                 reply(static_cast<std::uint16_t>(next + 3), 0, 32505)});
    EXPECT_EQ(attempt(modifier), -501);
    EXPECT_EQ(modifier.lastForeignCount(), 4);
    EXPECT_EQ(modifier.lastSkippedCount(), 2);
}

TEST_F(SetNetwork, OtherDevicesAnsweringDiscoveryDoNotSpoilTheChange)
{
    // The tool keeps discovery running while the user changes a device; on a
    // network with several devices their discovery answers to the group
    // reach the change's answer socket before the device has answered.
    startBusyNetwork();
    // The device takes longer to answer than discovery's pace (a request
    // about every 2 s while answers come), so a round of the other devices'
    // answers arrives first; the receive window is widened to match.
    device.setAnswerDelayMs(4500);
    const std::size_t requestsBefore = others.requestCount();
    SDKDeviceModifier modifier;
    modifier.setReceiveWindowMs(6000);
    EXPECT_EQ(attempt(modifier), 0);
    ASSERT_GT(others.requestCount(), requestsBefore) << "no discovery round during the change";
    EXPECT_EQ(device.adapter().localIp, "198.18.1.50");
    EXPECT_EQ(modifier.lastForeignCount(), 0);
    EXPECT_GE(modifier.lastSkippedCount(), 5);   // the other devices' answers were there
    discovery.stop();
}

TEST_F(SetNetwork, ASteadyStreamOfOtherMessagesEndsAtTheDeadline)
{
    // The device never answers while another device's answers keep coming
    // (one every 100 ms, well inside each receive window): the attempt ends
    // at its deadline of four receive windows.
    device.setSilent(true);
    sim::UdpSocket chatty;
    inside(*dev, [&] {
        ASSERT_TRUE(chatty.open(devIp(1), 0));
        ASSERT_TRUE(chatty.setMulticastInterface(devIp(1)));
    });
    sim::SimDeviceSummary talker;
    talker.deviceId = "TALKER";
    const sim::Bytes answer = sim::summaryAnswer(sim::kCmdDiscoveryReply, 0, 0, talker);
    // The talker gives up after 10 s, so that an attempt without a deadline
    // ends too (and fails the bound below) instead of hanging the test.
    std::atomic<bool> done{false};
    std::thread chatter([&] {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done.load() && std::chrono::steady_clock::now() < giveUp) {
            chatty.sendTo(answer, sim::kSearchGroup, sim::kSearchReplyPort);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    SDKDeviceModifier modifier;
    modifier.setReceiveWindowMs(500);
    const auto start = std::chrono::steady_clock::now();
    const int rc = attempt(modifier);
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    done = true;
    chatter.join();
    EXPECT_EQ(rc, -213);
    // Four windows of 500 ms: 2000 ms, not much less and not much more (a
    // generous bound for a loaded machine, not a measurement).
    EXPECT_GE(elapsed, 1800);
    EXPECT_LT(elapsed, 3500);
    EXPECT_EQ(modifier.lastForeignCount(), 0);
    EXPECT_GE(modifier.lastSkippedCount(), 5);
}

TEST_F(SetNetwork, ARequestForAnotherDeviceGetsNoAnswer)
{
    SDKDeviceModifier modifier;
    EXPECT_EQ(attempt(modifier, "admin", "secret", "DEV-8"), -213);
    EXPECT_EQ(device.requestCount(), 1u);
    EXPECT_EQ(device.adapter().localIp, devIp(1));
}

TEST_F(SetNetwork, AttemptsTakeConsecutiveSequencesAndAnEmptyPasswordStaysEmpty)
{
    device.setCredentials("admin", "");
    SDKDeviceModifier modifier;
    ASSERT_EQ(attempt(modifier, "admin", ""), 0);
    const std::uint16_t first = modifier.lastSequence();
    ASSERT_EQ(attempt(modifier, "admin", ""), 0);
    EXPECT_EQ(modifier.lastSequence(), static_cast<std::uint16_t>(first + 1));
    const auto requests = device.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].head.sequence, static_cast<std::uint16_t>(first + 1));
    const sim::XmlElement& user = requests[0].records.at(0);
    ASSERT_EQ(user.name, "User");
    ASSERT_NE(user.attribute("Password"), nullptr);
    EXPECT_EQ(*user.attribute("Password"), "");
}

TEST_F(SetNetwork, WorksWhileDiscoveryListensOnTheSameAdapter)
{
    // The tool keeps discovery running while the user changes a device.
    sim::SimDiscoveryResponder answering;
    inside(*dev, [&] { ASSERT_TRUE(answering.start(devIp(1), {})); });
    auto* found = new Found;
    SafePointer<IDeviceDiscoveryListener> listener(found);
    DeviceDiscoveryService discovery;
    inside(host, [&] {
        discovery.setNetworkCardNameList({"s1"});
        discovery.setListener(listener);
        ASSERT_EQ(discovery.start(), 0);
    });
    SDKDeviceModifier modifier;
    EXPECT_EQ(attempt(modifier), 0);   // answered straight to the sender
    device.setReplyTo(sim::SimSetNetworkResponder::ReplyTo::Group);
    EXPECT_EQ(attempt(modifier), 0);   // answered to the group
    discovery.stop();
    EXPECT_EQ(found->count(), 0u);     // the answers carry no device record
}

TEST_F(SetNetwork, AnIPv6AttemptWithoutAnswerTimesOutAndCleansUp)
{
    // IPv6 addresses on the searcher's end (no duplicate detection, so they
    // are usable at once). Nothing answers in IPv6: the attempt waits out
    // its time and leaves no socket behind.
    ASSERT_TRUE(host.ip({"addr", "add", "fd18:1::1/64", "dev", "s1", "nodad"}));
    SDKDeviceModifier modifier;
    DeviceId id;
    id.setId(kDeviceId);
    inside(host, [&] {
        const int descriptors = sim::openDescriptorCount();
        EXPECT_EQ(modifier.setHostNetwork(adapter("fd18:1::1", 2), newSettings(), credentials("admin", "secret"), id,
                                          "s1"),
                  -213);
        EXPECT_EQ(sim::openDescriptorCount(), descriptors);
        // An address that is not on any adapter cannot take the socket.
        EXPECT_EQ(modifier.setHostNetwork(adapter("fd18:9::9", 2), newSettings(), credentials("admin", "secret"),
                                          id, "s1"),
                  -203);
        EXPECT_EQ(sim::openDescriptorCount(), descriptors);
    });
    EXPECT_EQ(device.requestCount(), 0u);
}

TEST(SetNetworkChecks, AnAdapterAddressOfNoKnownVersionOpensNothing)
{
    const int descriptors = sim::openDescriptorCount();
    SDKDeviceModifier modifier;
    InetAddr adapter;
    adapter.setIP("127.0.0.1");
    DeviceId id;
    for (int version : {0, 3}) {
        adapter.setIPProtoVer(version);
        EXPECT_EQ(modifier.setHostNetwork(adapter, HostNetwork(), User(), id, nullptr), -217);
    }
    EXPECT_EQ(sim::openDescriptorCount(), descriptors);
}

} // namespace
