// A reply body over the body limits, through a session against the simulated
// device: the request fails with its own code and one trace line, and the
// session goes on serving the requests after it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DeviceSessionManager.h"
#include "LogPrint.h"
#include "SDKNormalXmlBodyParser.h"
#include "SDK_DeviceController.h"
#include "SDK_DeviceSessionCreator.h"
#include "SessionCodes.h"
#include "SessionTestSupport.h"
#include "StdoutCapture.h"

using namespace sessiontest;

namespace {

class BodyLimitsSession : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DeviceSessionManager::instance().setClock([] { return 1000u; });
        ASSERT_TRUE(startDevice(device, "127.0.0.3"));
    }

    void TearDown() override
    {
        SDKNormalXmlBodyParser::setDefaultLimits(saved);
        resetTraceSettings();
        DeviceSessionManager::instance().setClock({});
    }

    // Asks for the adapter list under `limits`: the request fails with the
    // code of a body over a bound, the list stays as it was, and one trace
    // line names the bound.
    void expectAdapterListRefused(SDK_DeviceController& controller, const XmlBodyLimits& limits, const char* bound)
    {
        SDKNormalXmlBodyParser::setDefaultLimits(limits);
        setTraceThreshold(1);
        std::vector<HostNetwork> networks(1);
        StdoutCapture output;
        const int refused = controller.getHostNetworkList(networks);
        const std::string printed = output.take();
        resetTraceSettings();
        EXPECT_EQ(refused, kvsession::kErrBodyOverLimit);
        EXPECT_EQ(networks.size(), 1u);  // untouched
        EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
        EXPECT_NE(printed.find("refused a body of "), std::string::npos) << printed;
        EXPECT_NE(printed.find(bound), std::string::npos) << printed;
    }

    sim::SimSessionDevice device;
    const XmlBodyLimits saved = SDKNormalXmlBodyParser::defaultLimits();
};

TEST_F(BodyLimitsSession, AnAdapterListOverTheBoundIsRefusedAndTheSessionGoesOn)
{
    int id = 0;
    ASSERT_EQ(SDK_DeviceSessionCreator::createSession(targetOf(device), 5000, id), 0);
    SDK_DeviceController controller;
    ASSERT_TRUE(controller.attachSession(id));

    // Lists of at most three items, and a device with four adapters.
    XmlBodyLimits small = saved;
    small.maxListItems = 3;
    std::vector<sim::SimAdapter> adapters = defaultAdapters();
    while (adapters.size() < 4) {
        sim::SimAdapter extra = adapters.back();
        extra.netId += 1;
        adapters.push_back(extra);
    }
    device.setAdapters(adapters);
    expectAdapterListRefused(controller, small, "more than 3 items in one list");

    // The same session answers the next requests.
    std::vector<HostNetwork> networks(1);
    adapters.resize(3);
    device.setAdapters(adapters);
    ASSERT_EQ(controller.getHostNetworkList(networks), 0);
    ASSERT_EQ(networks.size(), 3u);
    EXPECT_EQ(toSimAdapter(networks[2]), adapters[2]);
    networks[0].setGateway("192.168.1.254");
    EXPECT_EQ(controller.setHostNetworkList(networks), 0);

    EXPECT_EQ(SDK_DeviceSessionCreator::closeSession(id), 0);
}

TEST_F(BodyLimitsSession, AnAdapterListNestedTooDeeplyIsRefusedAndTheSessionGoesOn)
{
    int id = 0;
    ASSERT_EQ(SDK_DeviceSessionCreator::createSession(targetOf(device), 5000, id), 0);
    SDK_DeviceController controller;
    ASSERT_TRUE(controller.attachSession(id));
    std::vector<HostNetwork> networks;
    ASSERT_EQ(controller.getHostNetworkList(networks), 0);
    ASSERT_FALSE(networks.empty());

    // The adapters' list lies at level 2 and its items at level 3.
    XmlBodyLimits shallow = saved;
    shallow.maxDepth = 2;
    expectAdapterListRefused(controller, shallow, "more than 2 levels of nesting");

    // A reply within the bound (a result at level 2) is read under it, and
    // the list is read again once the bound allows it.
    SDKNormalXmlBodyParser::setDefaultLimits(shallow);
    networks[0].setGateway("192.168.1.254");
    EXPECT_EQ(controller.setHostNetworkList(networks), 0);
    SDKNormalXmlBodyParser::setDefaultLimits(saved);
    std::vector<HostNetwork> again;
    ASSERT_EQ(controller.getHostNetworkList(again), 0);
    ASSERT_EQ(again.size(), networks.size());
    EXPECT_EQ(again[0].getGateway(), "192.168.1.254");

    EXPECT_EQ(SDK_DeviceSessionCreator::closeSession(id), 0);
}

} // namespace
