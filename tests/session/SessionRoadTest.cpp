// The TCP road end to end against the simulated device on loopback: create a
// session, read the adapter list through the device controller, change one
// adapter, read it back, close the session.

#include <gtest/gtest.h>

#include "DeviceSessionManager.h"
#include "HostNetwork.h"
#include "SDK_DeviceController.h"
#include "SDK_DeviceSessionCreator.h"
#include "SessionTestSupport.h"

using namespace sessiontest;
using Kind = sim::SessionFault::Kind;

namespace {

// The sessions go to the process-wide manager, which every test shares. The clock is fixed for
// each test and handed back in TearDown.
class SessionRoad : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fixed heartbeat clock: each session gets one heartbeat, in the
        // first round after it is registered, and then none.
        DeviceSessionManager::instance().setClock([] { return 1000u; });
        ASSERT_TRUE(startDevice(device, "127.0.0.2"));
    }

    void TearDown() override { DeviceSessionManager::instance().setClock({}); }

    int create(int& id, int timeoutMs = 5000)
    {
        return SDK_DeviceSessionCreator::createSession(targetOf(device), timeoutMs, id);
    }

    sim::SimSessionDevice device;
};

TEST_F(SessionRoad, LoginReadChangeReadBackLogout)
{
    // -7 is never a valid id, so a positive value afterwards shows that createSession wrote it.
    int id = -7;
    ASSERT_EQ(create(id), 0);
    EXPECT_GT(id, 0);
    SafePointer<SDKSession> registered;
    ASSERT_TRUE(DeviceSessionManager::instance().findSession(id, registered));
    EXPECT_TRUE(DeviceSessionManager::instance().isHeartbeatRunning());

    SDK_DeviceController controller;
    ASSERT_TRUE(controller.attachSession(id));
    // Five elements go in and two come out, so the read replaces the vector.
    std::vector<HostNetwork> networks(5);   // replaced, not appended to
    ASSERT_EQ(controller.getHostNetworkList(networks), 0);
    ASSERT_EQ(networks.size(), 2u);
    EXPECT_EQ(toSimAdapter(networks[0]), defaultAdapters()[0]);
    EXPECT_EQ(toSimAdapter(networks[1]), defaultAdapters()[1]);

    // The request as the device read it, byte for byte.
    const auto reads = device.requests(32504);
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_EQ(reads[0].head.sessionId, registered->getSessionToken());
    // The read sends ChannelId -1, NetId -1 and AdapterType 1, in that order.
    EXPECT_EQ(reads[0].body, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                             "<Parameters Version=\"1\">\n"
                             "\t<ChannelId Id=\"-1\" />\n"
                             "\t<NetId Id=\"-1\" />\n"
                             "\t<AdapterType Type=\"1\" />\n"
                             "</Parameters>\n");

    // Change the first adapter and write the list back.
    networks[0].setLocalIp("192.168.1.99");
    networks[0].setLocalSubnetMask("255.255.0.0");
    networks[0].setGateway("192.168.0.1");
    networks[0].setDHCP(true);
    // The write sends ChannelId and AdapterType but no NetId, then the whole list including the
    // unchanged second adapter, with DHCP written as "true".
    ASSERT_EQ(controller.setHostNetworkList(networks), 0);
    const auto writes = device.requests(32506);
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].body,
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
              "<Parameters Version=\"1\">\n"
              "\t<ChannelId Id=\"-1\" />\n"
              "\t<AdapterType Type=\"1\" />\n"
              "\t<HostNetworkList>\n"
              "\t\t<HostNetwork NetId=\"1\" WorkingType=\"0\" DHCP=\"true\" LocalIp=\"192.168.1.99\" "
              "LocalSubnetMask=\"255.255.0.0\" Gateway=\"192.168.0.1\" PrimaryDNSIp=\"8.8.8.8\" "
              "SpareDNSIp=\"8.8.4.4\" IPProtoVer=\"1\" />\n"
              "\t\t<HostNetwork NetId=\"2\" WorkingType=\"1\" DHCP=\"true\" LocalIp=\"10.0.0.64\" "
              "LocalSubnetMask=\"255.0.0.0\" Gateway=\"10.0.0.1\" PrimaryDNSIp=\"10.0.0.2\" "
              "SpareDNSIp=\"\" IPProtoVer=\"1\" />\n"
              "\t</HostNetworkList>\n"
              "</Parameters>\n");
    std::vector<sim::SimAdapter> expected = defaultAdapters();
    expected[0].localIp = "192.168.1.99";
    expected[0].mask = "255.255.0.0";
    expected[0].gateway = "192.168.0.1";
    expected[0].dhcp = true;
    EXPECT_EQ(device.adapters(), expected);

    std::vector<HostNetwork> again;
    ASSERT_EQ(controller.getHostNetworkList(again), 0);
    ASSERT_EQ(again.size(), 2u);
    EXPECT_EQ(toSimAdapter(again[0]), expected[0]);

    // Closing logs out once, leaves the device with no valid token, closes the connection and
    // unregisters the id. A second close of the same id gives -3.
    EXPECT_EQ(SDK_DeviceSessionCreator::closeSession(id), 0);
    EXPECT_EQ(device.requestCount(11003), 1u);
    EXPECT_TRUE(device.validTokens().empty());
    EXPECT_TRUE(device.waitClosedByPeer(1, 5000));
    EXPECT_FALSE(DeviceSessionManager::instance().findSession(id, registered));
    EXPECT_EQ(SDK_DeviceSessionCreator::closeSession(id), -3);

    // The controller still holds the closed session: its requests fail.
    EXPECT_EQ(controller.getHostNetworkList(again), -4);
    EXPECT_EQ(device.malformedCount(), 0);
}

TEST_F(SessionRoad, SessionIdsCountUpAlsoAcrossAFailedLogin)
{
    int first = 0;
    ASSERT_EQ(create(first), 0);
    device.setCredentials(kUser, "changed");
    int untouched = -9;
    // The failed login leaves the caller's id at -9 and uses up no id: the next successful session
    // gets first + 1.
    EXPECT_EQ(create(untouched), -508);
    EXPECT_EQ(untouched, -9);
    device.setCredentials(kUser, kPassword);
    int second = 0;
    ASSERT_EQ(create(second), 0);
    EXPECT_EQ(second, first + 1);
    EXPECT_EQ(SDK_DeviceSessionCreator::closeSession(first), 0);
    EXPECT_EQ(SDK_DeviceSessionCreator::closeSession(second), 0);
}

TEST_F(SessionRoad, AFailedLoginLeavesNothingBehind)
{
    // Other tests may leave sessions in the shared manager, so the count is compared with its
    // value before the call.
    const std::size_t before = DeviceSessionManager::instance().sessionCount();
    device.setCredentials(kUser, "changed");
    int id = 0;
    EXPECT_EQ(create(id), -508);
    EXPECT_EQ(DeviceSessionManager::instance().sessionCount(), before);
    // The connection was closed with the session.
    EXPECT_TRUE(device.waitClosedByPeer(1, 5000));
}

TEST_F(SessionRoad, ARefusedConnectionIsReportedAndNothingRegistered)
{
    // No one listens on this port, so the connect is refused (-204). The id stays -9 and nothing
    // is registered.
    const std::uint16_t closedPort = unusedTcpPort("127.0.0.2");
    ASSERT_NE(closedPort, 0);
    DeviceInfoEx info = targetOf(device);
    InetAddr addr = info.getDeviceAddr();
    addr.setPORT(closedPort);
    info.setDeviceAddr(addr);
    const std::size_t before = DeviceSessionManager::instance().sessionCount();
    int id = -9;
    EXPECT_EQ(SDK_DeviceSessionCreator::createSession(info, 5000, id), -204);
    EXPECT_EQ(id, -9);
    EXPECT_EQ(DeviceSessionManager::instance().sessionCount(), before);
}

TEST_F(SessionRoad, ClosingASessionWhoseDeviceIsSilentStillClosesIt)
{
    int id = 0;
    // With a 300 ms wait the silent logout times out quickly. closeSession still returns 0,
    // unregisters the id and closes the connection.
    ASSERT_EQ(create(id, 300), 0);
    sim::SessionFault silent;
    silent.kind = Kind::Silence;
    silent.command = 11003;
    device.pushFault(silent);
    EXPECT_EQ(SDK_DeviceSessionCreator::closeSession(id), 0);
    SafePointer<SDKSession> gone;
    EXPECT_FALSE(DeviceSessionManager::instance().findSession(id, gone));
    EXPECT_TRUE(device.waitClosedByPeer(1, 5000));
}

TEST_F(SessionRoad, ClosingASessionWhoseDeviceWentAwayStillClosesIt)
{
    int id = 0;
    ASSERT_EQ(create(id, 300), 0);
    // The device drops the connection, so the logout gets no answer, yet closeSession still
    // returns 0 and the id is gone.
    device.dropConnections();
    EXPECT_EQ(SDK_DeviceSessionCreator::closeSession(id), 0);
    SafePointer<SDKSession> gone;
    EXPECT_FALSE(DeviceSessionManager::instance().findSession(id, gone));
}

TEST_F(SessionRoad, ControllerWithoutSession)
{
    SDK_DeviceController controller;
    // Without an attached session the controller reports channel -1 and -4 for reads and writes,
    // and leaves the vector alone. Attaching an unknown id fails, and the device never accepts a
    // connection.
    EXPECT_EQ(controller.getChannelId(), -1);
    std::vector<HostNetwork> networks(1);
    EXPECT_EQ(controller.getHostNetworkList(networks), -4);
    EXPECT_EQ(networks.size(), 1u);
    EXPECT_EQ(controller.setHostNetworkList(networks), -4);
    EXPECT_FALSE(controller.attachSession(424242));
    EXPECT_EQ(controller.getHostNetworkList(networks), -4);
    EXPECT_EQ(device.connectionsAccepted(), 0);
}

TEST_F(SessionRoad, ControllerFaults)
{
    int id = 0;
    ASSERT_EQ(create(id), 0);
    SDK_DeviceController controller;
    ASSERT_TRUE(controller.attachSession(id));

    // A reply with Result 0 but no adapter list: -501, the vector unchanged.
    sim::SessionFault noList;
    noList.kind = Kind::DropElement;
    noList.command = 32504;
    noList.element = "HostNetworkList";
    device.pushFault(noList);
    std::vector<HostNetwork> networks(3);
    // With result 0 but no list record, the read gives -501 and the three elements stay.
    EXPECT_EQ(controller.getHostNetworkList(networks), -501);
    EXPECT_EQ(networks.size(), 3u);

    // The device's code of a read passes up; the vector is unchanged.
    sim::SessionFault refused;
    refused.kind = Kind::ReplyCode;
    refused.command = 32504;
    refused.code = -512;
    device.pushFault(refused);
    EXPECT_EQ(controller.getHostNetworkList(networks), -512);
    EXPECT_EQ(networks.size(), 3u);

    // An empty list is sent as an empty container; the device's code passes up.
    refused.command = 32506;
    refused.code = -513;
    device.pushFault(refused);
    // An empty vector goes out as an empty HostNetworkList element. The refused write leaves the
    // device's adapters as they were; the accepted one empties them.
    EXPECT_EQ(controller.setHostNetworkList({}), -513);
    const auto writes = device.requests(32506);
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].body, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                              "<Parameters Version=\"1\">\n"
                              "\t<ChannelId Id=\"-1\" />\n"
                              "\t<AdapterType Type=\"1\" />\n"
                              "\t<HostNetworkList />\n"
                              "</Parameters>\n");
    EXPECT_EQ(device.adapters(), defaultAdapters());
    EXPECT_EQ(controller.setHostNetworkList({}), 0);
    EXPECT_TRUE(device.adapters().empty());

    // Attaching to an unknown id keeps the session attached before.
    EXPECT_FALSE(controller.attachSession(id + 1000));
    std::vector<HostNetwork> none;
    // The earlier session stays attached after the failed attach, and the read returns the now
    // empty device list.
    EXPECT_EQ(controller.getHostNetworkList(none), 0);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(SDK_DeviceSessionCreator::closeSession(id), 0);
    EXPECT_FALSE(controller.attachSession(id));
}

TEST_F(SessionRoad, ASessionLeftOpenIsTornDownAtExit)
{
    // Nothing closes this session: the manager's destruction at exit stops
    // the heartbeat thread and releases it.
    int id = 0;
    // The session is deliberately left open, so the manager's teardown at exit has to release it.
    ASSERT_EQ(create(id), 0);
    EXPECT_TRUE(DeviceSessionManager::instance().isHeartbeatRunning());
}

} // namespace
