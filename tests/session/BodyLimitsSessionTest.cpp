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
    SDKNormalXmlBodyParser::setDefaultLimits(small);
    std::vector<sim::SimAdapter> adapters = defaultAdapters();
    while (adapters.size() < 4) {
        sim::SimAdapter extra = adapters.back();
        extra.netId += 1;
        adapters.push_back(extra);
    }
    device.setAdapters(adapters);

    setTraceThreshold(1);
    std::vector<HostNetwork> networks(1);
    testing::internal::CaptureStdout();
    const int refused = controller.getHostNetworkList(networks);
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(refused, kvsession::kErrBodyOverLimit);
    EXPECT_EQ(networks.size(), 1u);  // untouched
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
    EXPECT_NE(printed.find("refused a body of "), std::string::npos) << printed;
    EXPECT_NE(printed.find("more than 3 items in one list"), std::string::npos) << printed;
    resetTraceSettings();

    // The same session answers the next requests.
    adapters.resize(3);
    device.setAdapters(adapters);
    ASSERT_EQ(controller.getHostNetworkList(networks), 0);
    ASSERT_EQ(networks.size(), 3u);
    EXPECT_EQ(toSimAdapter(networks[2]), adapters[2]);
    networks[0].setGateway("192.168.1.254");
    EXPECT_EQ(controller.setHostNetworkList(networks), 0);

    EXPECT_EQ(SDK_DeviceSessionCreator::closeSession(id), 0);
}

} // namespace
