// The TCP road between two network namespaces joined by a veth pair: the
// simulated device listens on its adapter inside one, the session is opened
// from the other.

#include <gtest/gtest.h>

#include "DeviceSessionManager.h"
#include "HostNetwork.h"
#include "NetNamespace.h"
#include "NetnsRequirement.h"
#include "SDK_DeviceController.h"
#include "SDK_DeviceSessionCreator.h"
#include "SessionTestSupport.h"

using namespace sessiontest;

TEST(SessionNetns, LoginReadWriteLogoutAcrossAVethPair)
{
    KV_REQUIRE_NAMESPACES();
    sim::removeStaleNamespaces();
    sim::NetNamespace host;
    sim::NetNamespace dev;
    ASSERT_TRUE(host.create());
    ASSERT_TRUE(dev.create());
    ASSERT_TRUE(sim::connectVeth(host, "h0", "198.18.6.1", dev, "d0", "198.18.6.2", 24));

    sim::SimSessionDevice device;
    {
        // The device's listening socket is created while this thread is inside dev, so it stays in
        // that namespace after the scope ends. The session is then opened from host across the
        // veth pair.
        sim::NetnsScope in(dev);
        ASSERT_TRUE(in.ok());
        ASSERT_TRUE(startDevice(device, "198.18.6.2"));
    }
    // A fixed clock keeps the process-wide manager from sending more than one heartbeat during the
    // test.
    DeviceSessionManager::instance().setClock([] { return 1000u; });

    sim::NetnsScope in(host);
    ASSERT_TRUE(in.ok());
    int id = 0;
    ASSERT_EQ(SDK_DeviceSessionCreator::createSession(targetOf(device), 5000, id), 0);
    {
        SDK_DeviceController controller;
        ASSERT_TRUE(controller.attachSession(id));
        std::vector<HostNetwork> networks;
        ASSERT_EQ(controller.getHostNetworkList(networks), 0);
        ASSERT_EQ(networks.size(), 2u);
        // The second adapter's address is changed, and the device's own adapter table is checked
        // afterwards.
        networks[1].setLocalIp("10.0.0.99");
        ASSERT_EQ(controller.setHostNetworkList(networks), 0);
    }
    EXPECT_EQ(device.adapters()[1].localIp, "10.0.0.99");
    EXPECT_EQ(SDK_DeviceSessionCreator::closeSession(id), 0);
    EXPECT_EQ(device.requestCount(11003), 1u);
    // The manager's thread is stopped before the namespaces are torn down at the end of the test.
    DeviceSessionManager::instance().shutdown();
    DeviceSessionManager::instance().setClock({});
}
