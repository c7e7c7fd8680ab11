// Session ids of a fresh process: the first successful login gets 1.

#include <gtest/gtest.h>

#include "DeviceSessionManager.h"
#include "SDK_DeviceSessionCreator.h"
#include "SessionTestSupport.h"

using namespace sessiontest;

TEST(FirstSessionId, TheFirstLoginOfTheProcessGetsOneAndTheNextTwo)
{
    sim::SimSessionDevice device;
    ASSERT_TRUE(startDevice(device, "127.0.0.7"));
    DeviceSessionManager::instance().setClock([] { return 1000u; });
    device.setCredentials(kUser, "other");
    int id = 0;
    EXPECT_EQ(SDK_DeviceSessionCreator::createSession(targetOf(device), 2000, id), -508);
    device.setCredentials(kUser, kPassword);
    ASSERT_EQ(SDK_DeviceSessionCreator::createSession(targetOf(device), 2000, id), 0);
    EXPECT_EQ(id, 1);
    ASSERT_EQ(SDK_DeviceSessionCreator::createSession(targetOf(device), 2000, id), 0);
    EXPECT_EQ(id, 2);
    EXPECT_EQ(SDK_DeviceSessionCreator::closeSession(1), 0);
    EXPECT_EQ(SDK_DeviceSessionCreator::closeSession(1), -3);
    // The second one stays open: the manager releases it at exit.
    DeviceSessionManager::instance().setClock({});
}
