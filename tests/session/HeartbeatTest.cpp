// The session manager and its heartbeat thread, with a heartbeat clock of the
// test's own (no test waits for real minutes) and short pause steps.

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

#include "DeviceSessionManager.h"
#include "EtSessionId.h"
#include "SDK_DeviceSessionCreator.h"
#include "SessionTestSupport.h"

using namespace sessiontest;
using Kind = sim::SessionFault::Kind;

namespace {

class Heartbeat : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(startDevice(device, "127.0.0.5"));
        manager = std::make_unique<DeviceSessionManager>();
        manager->setClock([this] { return clock.load(); });
        manager->setPauseStep(1);
    }

    void TearDown() override
    {
        manager->shutdown();
        manager.reset();
    }

    // Lets at least `n` whole rounds pass (a round already running may have
    // read the clock before it changed).
    bool passRounds(std::uint64_t n)
    {
        const std::uint64_t start = manager->heartbeatRounds();
        return waitUntil([&] { return manager->heartbeatRounds() >= start + n; });
    }

    // Moves the clock on and waits for heartbeat number `count` to be
    // booked on the session.
    bool beat(const SafePointer<SDKSession>& session, std::uint32_t seconds, std::size_t count)
    {
        clock += seconds;
        const std::uint32_t now = clock.load();
        return device.waitRequestCount(11007, count, 10000)
               && waitUntil([&] { return session->getLastHeartbeatTime() == now; });
    }

    void failNextHeartbeats(int n)
    {
        for (int i = 0; i < n; ++i) {
            sim::SessionFault f;
            f.kind = Kind::ReplyCode;
            f.command = 11007;
            f.code = -502;
            device.pushFault(f);
        }
    }

    sim::SimSessionDevice device;
    std::unique_ptr<DeviceSessionManager> manager;
    std::atomic<std::uint32_t> clock{1000};
};

TEST_F(Heartbeat, AnAnsweringSessionIsHeartbeatenAfterEveryMinuteAndStays)
{
    SafePointer<SDKSession> session = loginSession(device, 2000);
    ASSERT_FALSE(session.isNull());
    EXPECT_FALSE(manager->isHeartbeatRunning());
    manager->addSession(1, session);
    EXPECT_TRUE(manager->isHeartbeatRunning());

    // The first round heartbeats the new session.
    ASSERT_TRUE(beat(session, 0, 1));
    EXPECT_EQ(session->getHeartbeatFailures(), 0u);
    const auto beats = device.requests(11007);
    ASSERT_EQ(beats.size(), 1u);
    EXPECT_EQ(beats[0].head.sessionId, session->getSessionToken());
    ASSERT_EQ(beats[0].records.size(), 1u);
    EXPECT_EQ(beats[0].records[0].name, "SessionId");
    EXPECT_EQ(*beats[0].records[0].attribute("SessionId"), std::to_string(session->getSessionToken()));

    // 60 seconds later it is not due yet; 61 seconds later it is.
    clock = 1060;
    ASSERT_TRUE(passRounds(3));
    EXPECT_EQ(device.requestCount(11007), 1u);
    ASSERT_TRUE(beat(session, 1, 2));

    // Ordinary requests do not count as heartbeats: they neither move the
    // time of the last heartbeat nor make the session due sooner.
    for (std::size_t n = 3; n <= 5; ++n) {
        const std::uint32_t last = session->getLastHeartbeatTime();
        CommandBodyList body;
        appendBodyRecord(EtSessionId(), body);
        CommandBodyList reply;
        EXPECT_EQ(session->request(32504, body, reply), 0);
        EXPECT_EQ(session->getLastHeartbeatTime(), last);
        EXPECT_EQ(device.requestCount(11007), n - 1);
        ASSERT_TRUE(beat(session, 61, n));
    }
    SafePointer<SDKSession> found;
    EXPECT_TRUE(manager->findSession(1, found));
    EXPECT_EQ(session->getHeartbeatFailures(), 0u);
    EXPECT_EQ(device.requestCount(11003), 0u);
}

TEST_F(Heartbeat, ThreeFailuresInARowCloseTheSessionWithoutLogout)
{
    SafePointer<SDKSession> session = loginSession(device, 2000);
    ASSERT_FALSE(session.isNull());
    failNextHeartbeats(3);
    manager->addSession(4, session);
    ASSERT_TRUE(beat(session, 0, 1));
    EXPECT_EQ(session->getHeartbeatFailures(), 1u);
    ASSERT_TRUE(beat(session, 61, 2));
    EXPECT_EQ(session->getHeartbeatFailures(), 2u);
    EXPECT_EQ(manager->sessionCount(), 1u);
    ASSERT_TRUE(beat(session, 61, 3));
    EXPECT_EQ(session->getHeartbeatFailures(), 3u);

    // The next round closes and forgets it.
    ASSERT_TRUE(waitUntil([&] { return manager->sessionCount() == 0; }));
    SafePointer<SDKSession> found;
    EXPECT_FALSE(manager->findSession(4, found));
    EXPECT_TRUE(device.waitClosedByPeer(1, 10000));
    EXPECT_EQ(device.requestCount(11003), 0u);
    EXPECT_EQ(device.requestCount(11007), 3u);
    // The test's own reference is a closed shell now.
    EXPECT_EQ(manager->sendHeartbeat(session), -4);
}

TEST_F(Heartbeat, ASuccessInBetweenResetsTheCount)
{
    SafePointer<SDKSession> session = loginSession(device, 2000);
    ASSERT_FALSE(session.isNull());
    failNextHeartbeats(2);
    manager->addSession(2, session);
    ASSERT_TRUE(beat(session, 0, 1));
    ASSERT_TRUE(beat(session, 61, 2));
    EXPECT_EQ(session->getHeartbeatFailures(), 2u);
    ASSERT_TRUE(beat(session, 61, 3));
    EXPECT_EQ(session->getHeartbeatFailures(), 0u);
    failNextHeartbeats(2);
    ASSERT_TRUE(beat(session, 61, 4));
    ASSERT_TRUE(beat(session, 61, 5));
    EXPECT_EQ(session->getHeartbeatFailures(), 2u);
    ASSERT_TRUE(passRounds(3));
    EXPECT_EQ(manager->sessionCount(), 1u);
}

TEST_F(Heartbeat, ASilentDeviceCountsAsAFailure)
{
    SafePointer<SDKSession> session = loginSession(device, 200);
    ASSERT_FALSE(session.isNull());
    sim::SessionFault silent;
    silent.kind = Kind::Silence;
    silent.command = 11007;
    device.pushFault(silent);
    manager->addSession(3, session);
    ASSERT_TRUE(beat(session, 0, 1));
    EXPECT_EQ(session->getHeartbeatFailures(), 1u);
    ASSERT_TRUE(beat(session, 61, 2));
    EXPECT_EQ(session->getHeartbeatFailures(), 0u);
}

TEST_F(Heartbeat, FindAndAddKeepTheFirstSessionOfAnId)
{
    SafePointer<SDKSession> first(new SDKSession);
    SafePointer<SDKSession> second(new SDKSession);
    SafePointer<SDKSession> found;
    EXPECT_FALSE(manager->findSession(1, found));
    EXPECT_TRUE(found.isNull());
    manager->addSession(1, first);
    manager->addSession(1, second);
    ASSERT_TRUE(manager->findSession(1, found));
    EXPECT_EQ(found.get(), first.get());
    EXPECT_EQ(manager->sessionCount(), 1u);
    manager->removeSession(1);
    manager->removeSession(1);
    EXPECT_FALSE(manager->findSession(1, found));
}

TEST_F(Heartbeat, DueSessionsAndTheUnsignedClock)
{
    // The thread's clock equals the sessions' last heartbeat: it leaves them be.
    clock = 0xFFFFFFF0u;
    SafePointer<SDKSession> a(new SDKSession);
    a->setLastHeartbeatTime(0xFFFFFFF0u);
    manager->addSession(1, a);
    ASSERT_TRUE(passRounds(2));

    std::vector<SafePointer<SDKSession>> due;
    manager->collectHeartbeatSessions(0xFFFFFFF0u + 60u, due);
    EXPECT_TRUE(due.empty());
    // 0x2D is 61 seconds after 0xFFFFFFF0 on a clock that wrapped.
    manager->collectHeartbeatSessions(0x2Du, due);
    ASSERT_EQ(due.size(), 1u);
    EXPECT_EQ(due[0].get(), a.get());

    // Three failures: closed and erased by the next collection.
    a->setHeartbeatFailures(3);
    due.clear();
    manager->collectHeartbeatSessions(0xFFFFFFF0u, due);
    EXPECT_TRUE(due.empty());
    EXPECT_EQ(manager->sessionCount(), 0u);
}

TEST_F(Heartbeat, ShutdownStopsTheThreadAndReleasesTheSessions)
{
    {
        SafePointer<SDKSession> session = loginSession(device, 2000);
        ASSERT_FALSE(session.isNull());
        manager->addSession(1, session);
    }
    ASSERT_TRUE(device.waitRequestCount(11007, 1, 10000));
    manager->shutdown();
    EXPECT_FALSE(manager->isHeartbeatRunning());
    EXPECT_EQ(manager->sessionCount(), 0u);
    // The session went with the manager's reference: its connection closed.
    EXPECT_TRUE(device.waitClosedByPeer(1, 10000));
    EXPECT_EQ(device.requestCount(11003), 0u);

    // A later registration starts the thread again.
    SafePointer<SDKSession> next = loginSession(device, 2000);
    ASSERT_FALSE(next.isNull());
    manager->addSession(2, next);
    EXPECT_TRUE(manager->isHeartbeatRunning());
    ASSERT_TRUE(device.waitRequestCount(11007, 2, 10000));
}

// The process-wide manager's clock for the test below; it outlives the test
// because the manager's thread may still read it.
std::atomic<std::uint32_t> g_processClock{5000};

// Gives the process-wide manager the test clock and quick rounds, and takes
// them back when the test ends however it ends.
struct ProcessClockScope
{
    ProcessClockScope()
    {
        DeviceSessionManager::instance().setClock([] { return g_processClock.load(); });
        DeviceSessionManager::instance().setPauseStep(1);
    }
    ~ProcessClockScope()
    {
        DeviceSessionManager::instance().setClock({});
        DeviceSessionManager::instance().setPauseStep(1000);
    }
};

TEST(HeartbeatOfTheProcess, SessionsOfTheCreatorAreHeartbeatenOnceIdleSinceLogin)
{
    sim::SimSessionDevice device;
    ASSERT_TRUE(startDevice(device, "127.0.0.6"));
    std::atomic<std::uint32_t>& clock = g_processClock;
    ProcessClockScope scope;
    DeviceSessionManager& manager = DeviceSessionManager::instance();
    auto passRounds = [&](std::uint64_t n) {
        const std::uint64_t start = manager.heartbeatRounds();
        return waitUntil([&] { return manager.heartbeatRounds() >= start + n; });
    };

    int id = 0;
    ASSERT_EQ(SDK_DeviceSessionCreator::createSession(targetOf(device), 2000, id), 0);
    EXPECT_TRUE(manager.isHeartbeatRunning());
    SafePointer<SDKSession> session;
    ASSERT_TRUE(manager.findSession(id, session));
    // The idle clock starts at the login: no heartbeat right after it (it
    // would hold the session while the caller's first request waits).
    EXPECT_EQ(session->getLastHeartbeatTime(), 5000u);
    ASSERT_TRUE(passRounds(3));
    clock = 5060;
    ASSERT_TRUE(passRounds(3));
    EXPECT_EQ(device.requestCount(11007), 0u);
    // More than 60 seconds after the login it is due.
    clock = 5061;
    ASSERT_TRUE(device.waitRequestCount(11007, 1, 10000));
    ASSERT_TRUE(waitUntil([&] { return session->getLastHeartbeatTime() == 5061; }));
    clock = 5122;
    ASSERT_TRUE(device.waitRequestCount(11007, 2, 10000));
    EXPECT_EQ(SDK_DeviceSessionCreator::closeSession(id), 0);
}

} // namespace
