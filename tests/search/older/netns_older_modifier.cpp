// The older-protocol network modifier end to end: a simulated device in its
// own network namespace takes the configure command and answers it; the
// modifier runs in the searcher's namespace.

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "InetAddr.h"
#include "OlderConfigResponder.h"
#include "OlderMessages.h"
#include "OlderNetns.h"
#include "StdoutCapture.h"
#include "ZEZOzoDirizaZevuzudo.h"

namespace {

// Fixture for the modifier tests. A responder acting as the device runs in the device namespace at
// devIp(1), and each attempt calls setHostNetwork from the searcher's namespace.
class OlderModifierTest : public older_test::OlderNetns
{
protected:
    void SetUp() override
    {
        OlderNetns::SetUp();
        // If the base SetUp skipped or failed, the namespaces may not exist, so nothing further is
        // prepared.
        if (IsSkipped() || HasFatalFailure())
            return;
        // info is handed to the responder by startDevice. A test may change it before that call,
        // as FullWidthDeviceIdTravelsWhole does.
        info.deviceId = "OLDDEV-7";
        info.ip = devIp(1);
    }

    void startDevice()
    {
        sim::NetnsScope in(dev);
        ASSERT_TRUE(in.ok());
        ASSERT_TRUE(responder.start(devIp(1), info));
    }

    // Port 0. Version 1 is used for IPv4 and 2 for IPv6. Versions 0 and 3 are expected to fail
    // with -1 in SetupFailuresSendNothingAndLeaveNothingOpen.
    static InetAddr local(const std::string& ip, int version = 1)
    {
        InetAddr a;
        a.setIP(ip);
        a.setPORT(0);
        a.setIPProtoVer(version);
        return a;
    }

    DeviceNetwork newSettings() const
    {
        DeviceNetwork n;
        n.setDeviceId(info.deviceId.c_str());
        n.setNetId(1);
        n.setLocalIp("198.18.1.77");
        n.setLocalSubnetMask("255.255.255.0");
        n.setGateway("198.18.1.254");
        n.setPrimaryDNSIp("198.18.1.253");
        n.setSpareDNSIp("198.18.1.252");
        n.setControlPort(30001);
        n.setHttpPort(80);
        return n;
    }

    // One attempt from the searcher's namespace.
    int attempt(ZEZOzoDirizaZevuzudo& modifier, const std::string& localIp, DeviceNetwork settings,
                const char* adapter = nullptr)
    {
        // The lookup is set again on every attempt. It maps h0 to hostIp(1).
        modifier.setAdapterAddressLookup(lookup());
        InetAddr address = local(localIp);
        sim::NetnsScope in(host);
        EXPECT_TRUE(in.ok());
        // A null adapter uses the two-argument overload. An empty name goes to the three-argument
        // one, where FromANamedAdapter shows the address is then used.
        return adapter ? modifier.setHostNetwork(address, settings, adapter)
                       : modifier.setHostNetwork(address, settings);
    }

    sim::OlderDeviceInfo info;
    sim::OlderConfigResponder responder;
};

} // namespace

TEST_F(OlderModifierTest, DeviceTakesTheSettingsAndAnswersToTheGroup)
{
    startDevice();
    ZEZOzoDirizaZevuzudo modifier;
    EXPECT_EQ(attempt(modifier, hostIp(1), newSettings()), 0);

    // What the device read, with its own reader, field by field.
    const auto received = responder.received();
    ASSERT_EQ(received.size(), 1u);
    const sim::OlderConfigureRequest& r = received[0];
    // The command type and body length are expected at these exact values.
    EXPECT_EQ(r.commandType, 401u);
    EXPECT_EQ(r.bodyLength, 403u);
    EXPECT_EQ(r.paramDeviceId, "OLDDEV-7");
    EXPECT_EQ(r.paramIpProtoVer, 1);
    // All six identifiers are expected to be zero, checked as one sum.
    EXPECT_EQ(r.paramDeviceType + r.cameraId + r.comId + r.alarmInId + r.alarmOutId + r.imageFormatId, 0);
    EXPECT_EQ(r.operatorType, 1);
    EXPECT_EQ(r.configType, 12);
    EXPECT_EQ(r.deviceId, "OLDDEV-7");
    EXPECT_EQ(r.netId, 1u);
    EXPECT_EQ(r.dhcp, 0);
    EXPECT_EQ(r.ip, "198.18.1.77");
    EXPECT_EQ(r.subnetMask, "255.255.255.0");
    EXPECT_EQ(r.gateway, "198.18.1.254");
    EXPECT_EQ(r.autoDns, 0);
    EXPECT_EQ(r.primaryDns, "198.18.1.253");
    EXPECT_EQ(r.spareDns, "198.18.1.252");
    EXPECT_EQ(r.controlPort, 30001);
    EXPECT_EQ(r.registerPort, 0);
    EXPECT_EQ(r.httpPort, 80);
    EXPECT_EQ(r.ipProtoVer, 1u);
    EXPECT_EQ(r.adapterType, 1u);
    // After accepting, the responder's own record carries the new address.
    EXPECT_EQ(responder.info().ip, "198.18.1.77");
    EXPECT_EQ(responder.malformedCount(), 0);
}

// The device answers the sending address rather than the group, and the attempt still succeeds.
TEST_F(OlderModifierTest, AnswerStraightToTheSender)
{
    responder.setReplyTo(sim::OlderConfigResponder::ReplyTo::Sender);
    startDevice();
    ZEZOzoDirizaZevuzudo modifier;
    EXPECT_EQ(attempt(modifier, hostIp(1), newSettings()), 0);
}

TEST_F(OlderModifierTest, FromANamedAdapter)
{
    startDevice();
    ZEZOzoDirizaZevuzudo modifier;
    // The address given is not used when the adapter is named.
    EXPECT_EQ(attempt(modifier, "198.18.99.99", newSettings(), "h0"), 0);
    // Without a name, the address is.
    EXPECT_EQ(attempt(modifier, hostIp(1), newSettings(), ""), 0);
    // Both attempts, by name and by address, reached the device.
    EXPECT_EQ(responder.received().size(), 2u);
}

// A reply of succeedFlag -1 with error -210 counts as success.
TEST_F(OlderModifierTest, ToleratedErrorCountsAsSuccess)
{
    responder.setAnswer(-1, -210);
    startDevice();
    ZEZOzoDirizaZevuzudo modifier;
    EXPECT_EQ(attempt(modifier, hostIp(1), newSettings()), 0);
}

TEST_F(OlderModifierTest, ARefusalEndsTheAttemptWithTheDevicesErrorNumber)
{
    startDevice();
    const struct {
        std::int32_t succeedFlag;
        std::int32_t errorNo;
        int expected;
    } cases[] = {
        {1, -508, -508},
        {-1, -5, -5},    // -1 with any number but -210 is a refusal
        {1, 17, 17},
        {1, 0, -502},    // a refusal without a number of its own
    };
    // Each case uses a fresh modifier and one scripted reply. Because of the 60000 ms response
    // timeout, a modifier that waited after a refusal would make the test take minutes.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.succeedFlag) + " / " + std::to_string(c.errorNo));
        // The refusal decides at once (a deadline of a minute is not waited
        // out).
        responder.pushScript({sim::olderResponse(401, c.succeedFlag, c.errorNo)});
        ZEZOzoDirizaZevuzudo modifier;
        modifier.setResponseTimeoutMs(60000);
        EXPECT_EQ(attempt(modifier, hostIp(1), newSettings()), c.expected);
    }
    // One command per case.
    EXPECT_EQ(responder.received().size(), 4u);
    // Scripted refusals leave the device's record unchanged.
    EXPECT_EQ(responder.info().ip, devIp(1));   // nothing taken

    // The device's own refusal, after its check.
    responder.setAnswer(1, -12);
    ZEZOzoDirizaZevuzudo modifier;
    // The responder's own refusal, number -12, is returned as is, and the address stays unchanged.
    EXPECT_EQ(attempt(modifier, hostIp(1), newSettings()), -12);
    EXPECT_EQ(responder.info().ip, devIp(1));
}

TEST_F(OlderModifierTest, SilentDeviceTimesOutAfterFiveSeconds)
{
    responder.setSilent(true);
    startDevice();
    ZEZOzoDirizaZevuzudo modifier;
    const auto start = std::chrono::steady_clock::now();
    // -213 is the code for no valid answer before the deadline.
    EXPECT_EQ(attempt(modifier, hostIp(1), newSettings()), -213);
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    // The attempt waits out its 5000 ms, not much less and not much more (a
    // generous bound for a loaded machine, not a measurement).
    EXPECT_GE(elapsed, 4500);
    EXPECT_LT(elapsed, 8000);
    // The command is sent once, with no resend during the wait.
    EXPECT_EQ(responder.received().size(), 1u);
}

// The first five scripted replies must each be skipped, and only the last one ends the attempt.
TEST_F(OlderModifierTest, SkipsEverythingThatIsNotItsResponse)
{
    sim::Bytes badMark = sim::olderResponse(401, 0, 0);
    badMark[0] = 0xFE;
    sim::Bytes lying = sim::olderResponse(401, 0, 0);
    lying[24 + 75] = 16;   // body length field says 16
    responder.pushScript({
        sim::Bytes(40, 0xAF),               // the command protocol's head
        badMark,                            // not the older protocol
        lying,                              // a response that does not read
        sim::olderPacket(16, sim::olderBroadcastBody(info)),   // an announcement
        sim::olderResponse(300, 0, 0),      // a response to another command
        sim::olderResponse(401, 0, 0),      // the answer
    });
    // The script is pushed before the device starts, so it is in place for the first command.
    startDevice();
    ZEZOzoDirizaZevuzudo modifier;
    EXPECT_EQ(attempt(modifier, hostIp(1), newSettings()), 0);
}

// Only replies to other command types arrive. A 1500 ms timeout keeps the expected -213 quick.
TEST_F(OlderModifierTest, OnlyForeignResponsesEndInTimeOut)
{
    responder.pushScript({sim::olderResponse(300, 0, 0), sim::olderResponse(5, 0, 0)});
    startDevice();
    ZEZOzoDirizaZevuzudo modifier;
    modifier.setResponseTimeoutMs(1500);
    EXPECT_EQ(attempt(modifier, hostIp(1), newSettings()), -213);
}

// The device receives the command but does not answer an id that is not its own, so the attempt
// times out.
TEST_F(OlderModifierTest, AnotherDeviceIdGetsNoAnswer)
{
    startDevice();
    ZEZOzoDirizaZevuzudo modifier;
    modifier.setResponseTimeoutMs(1500);
    DeviceNetwork other = newSettings();
    other.setDeviceId("SOMEONE-ELSE");
    EXPECT_EQ(attempt(modifier, hostIp(1), other), -213);
    ASSERT_EQ(responder.received().size(), 1u);
    EXPECT_EQ(responder.received()[0].paramDeviceId, "SOMEONE-ELSE");
}

// A 32-character id must arrive whole in both id fields of the command.
TEST_F(OlderModifierTest, FullWidthDeviceIdTravelsWhole)
{
    info.deviceId = std::string(32, 'W');
    startDevice();
    ZEZOzoDirizaZevuzudo modifier;
    DeviceNetwork settings = newSettings();
    ASSERT_TRUE(settings.setDeviceId(info.deviceId.c_str()));
    EXPECT_EQ(attempt(modifier, hostIp(1), settings), 0);
    ASSERT_EQ(responder.received().size(), 1u);
    EXPECT_EQ(responder.received()[0].paramDeviceId, info.deviceId);
    EXPECT_EQ(responder.received()[0].deviceId, info.deviceId);
}

TEST_F(OlderModifierTest, SetupFailuresSendNothingAndLeaveNothingOpen)
{
    startDevice();
    ZEZOzoDirizaZevuzudo modifier;
    const std::string h0 = hostIp(1);
    modifier.setAdapterAddressLookup([h0](const std::string& name) {
        if (name == "h0")
            return std::vector<std::string>{h0};
        if (name == "ghost")
            return std::vector<std::string>{"198.18.9.9"};   // an address no adapter holds
        return std::vector<std::string>();
    });
    // Every failing case must leave the descriptor count at this value.
    const int before = sim::openDescriptorCount();
    struct Case
    {
        const char* name;
        std::string localIp;
        int version;
        const char* adapter;
        int expected;
        const char* printed;
    };
    // Expected results: versions 0 and 3 give -1. An unknown local address gives -203. An adapter
    // with no address gives -214. ghost fails to bind and gives -203. An empty name with an
    // unknown address fails setting multicast and gives -6. The last two also print the exact text
    // shown.
    const Case cases[] = {
        {"IP version 0", hostIp(1), 0, nullptr, -1, ""},
        {"IP version 3", hostIp(1), 3, nullptr, -1, ""},
        {"address of no local adapter", "198.18.9.9", 1, nullptr, -203, ""},
        {"adapter without address", hostIp(1), 1, "missing", -214, ""},
        {"adapter whose address is no local one", hostIp(1), 1, "ghost", -203,
         "ZEZOzoDirizaZevuzudo::openTransfer bind() error iiiiiiiiiiii \n"},
        {"no adapter name, address of no local adapter", "198.18.9.9", 1, "", -6,
         "pobjTransfer->setMulticast failed\n"},
    };
    for (const auto& c : cases) {
        InetAddr address = local(c.localIp, c.version);
        DeviceNetwork settings = newSettings();
        int rc = 0;
        // Captures stdout during the call so the printed text can be compared exactly. An empty
        // string means nothing was printed.
        StdoutCapture output;
        {
            sim::NetnsScope in(host);
            rc = c.adapter ? modifier.setHostNetwork(address, settings, c.adapter)
                           : modifier.setHostNetwork(address, settings);
        }
        const std::string printed = output.take();
        EXPECT_EQ(rc, c.expected) << c.name;
        EXPECT_EQ(printed, c.printed) << c.name;
        EXPECT_EQ(sim::openDescriptorCount(), before) << c.name;
    }
    // A good attempt afterwards is the only command the device ever saw.
    InetAddr address = local(hostIp(1));
    DeviceNetwork settings = newSettings();
    {
        sim::NetnsScope in(host);
        // The only good attempt, made from h0.
        EXPECT_EQ(modifier.setHostNetwork(address, settings, "h0"), 0);
    }
    // Just one command arrived, so none of the failing cases sent anything.
    EXPECT_EQ(responder.received().size(), 1u);
    EXPECT_EQ(sim::openDescriptorCount(), before);
}

TEST_F(OlderModifierTest, SimulatorProgramAnswers)
{
    // Everything the child needs is made before the fork.
    const std::string ns = dev.name();
    const std::string adapter = devIp(1);
    // Pipe through which the child's stdout reaches the test.
    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    // The child sends its stdout into the pipe and closes the read end before exec.
    if (pid == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        ::execlp("ip", "ip", "netns", "exec", ns.c_str(), KVSIM_PROGRAM, "--adapter", adapter.c_str(),
                 "--device-id", "PROGRAM-DEV", "--configure", "accept", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);
    // Wait for its "ready" line.
    std::string line;
    // Reads until "ready\n" appears, 20000 ms pass without data, or the pipe reports end or error.
    // Output may arrive in pieces, so it is appended.
    pollfd p{out[0], POLLIN, 0};
    while (line.find("ready\n") == std::string::npos && ::poll(&p, 1, 20000) > 0) {
        char buf[64];
        const ssize_t n = ::read(out[0], buf, sizeof buf);
        if (n <= 0)
            break;
        line.append(buf, static_cast<std::size_t>(n));
    }
    // -999 marks that no attempt was made.
    int rc = -999;
    if (line.find("ready\n") != std::string::npos) {
        ZEZOzoDirizaZevuzudo modifier;
        DeviceNetwork settings = newSettings();
        settings.setDeviceId("PROGRAM-DEV");
        rc = attempt(modifier, hostIp(1), settings);
    }
    ::kill(pid, SIGTERM);
    // The child is killed and reaped before any assertion, so a failure cannot leave it running.
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::close(out[0]);
    ASSERT_NE(line.find("ready\n"), std::string::npos) << "the simulator did not start: " << line;
    EXPECT_EQ(rc, 0);
}

namespace {

// Adds IPv6 addresses to both ends of pair 1 and starts the responder on the device's IPv6
// address. These tests do not call startDevice.
class OlderModifierIPv6Test : public OlderModifierTest
{
protected:
    void SetUp() override
    {
        OlderModifierTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The nodad flag skips duplicate address detection, so the addresses can be used at once.
        ASSERT_TRUE(host.ip({"addr", "add", "2001:db8:1::1/64", "dev", "h0", "nodad"}));
        ASSERT_TRUE(dev.ip({"addr", "add", "2001:db8:1::2/64", "dev", "d0", "nodad"}));
        // Set before the responder starts, so it answers as the IPv6 device.
        info.ip = "2001:db8:1::2";
        sim::NetnsScope in(dev);
        ASSERT_TRUE(in.ok());
        ASSERT_TRUE(responder.start("2001:db8:1::2", info));
    }

    int attemptIPv6(const std::string& localIp)
    {
        ZEZOzoDirizaZevuzudo modifier;
        DeviceNetwork settings = newSettings();
        // Protocol version 2 together with IPv6 address and mask text. local() gets version 2 as
        // well.
        settings.setIPProtoVer(2);
        settings.setLocalIp("2001:db8:1::77");
        settings.setLocalSubnetMask("ffff:ffff:ffff:ffff::");
        InetAddr address = local(localIp, 2);
        sim::NetnsScope in(host);
        return modifier.setHostNetwork(address, settings);
    }
};

} // namespace

TEST_F(OlderModifierIPv6Test, AnswerToTheGroup)
{
    EXPECT_EQ(attemptIPv6("2001:db8:1::1"), 0);
    const auto received = responder.received();
    ASSERT_EQ(received.size(), 1u);
    // The version is expected in both the parameter part and the configuration part of the
    // command.
    EXPECT_EQ(received[0].paramIpProtoVer, 2);
    EXPECT_EQ(received[0].ipProtoVer, 2u);
    EXPECT_EQ(received[0].ip, "2001:db8:1::77");
    EXPECT_EQ(received[0].subnetMask, "ffff:ffff:ffff:ffff::");
}

TEST_F(OlderModifierIPv6Test, AnswerStraightToTheSender)
{
    responder.setReplyTo(sim::OlderConfigResponder::ReplyTo::Sender);
    EXPECT_EQ(attemptIPv6("2001:db8:1::1"), 0);
}

TEST_F(OlderModifierIPv6Test, AddressOfNoLocalAdapter)
{
    const int before = sim::openDescriptorCount();
    // 2001:db8:9::9 is held by no adapter. The expected -203 matches the IPv4 case, with no
    // descriptor left open and nothing sent.
    EXPECT_EQ(attemptIPv6("2001:db8:9::9"), -203);
    EXPECT_EQ(sim::openDescriptorCount(), before + 0);
    EXPECT_EQ(responder.received().size(), 0u);
}
