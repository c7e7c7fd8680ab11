// Sessions against a simulated device that sends its replies one byte at a
// time: a request waits for a packet at most its time-out however the bytes
// come, and closing the session ends a request under way within one wait.

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>
#include <thread>

#include "EtSessionId.h"
#include "SessionTestSupport.h"

using namespace sessiontest;
using Kind = sim::SessionFault::Kind;
using Clock = std::chrono::steady_clock;

namespace {

long long msSince(Clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

int heartbeat(SDKSession& session)
{
    EtSessionId id;
    id.setSessionId(session.getSessionToken());
    CommandBodyList body;
    appendBodyRecord(id, body);
    CommandBodyList reply;
    return session.request(11007, body, reply);
}

// Requests wait this long for a packet: a generous bound, far from what a
// wait per piece would take against the trickling device.
constexpr int kTimeoutMs = 400;

TEST(SlowDevice, ARequestEndsAtItsTimeOutHoweverSlowlyTheReplyTrickles)
{
    // A head announcing 64 KiB, then filler; both trickle 25 ms a byte. Read
    // with a wait per piece, each byte would come in time and the request
    // would last seconds (as long as the device keeps sending).
    sim::CommandHead head;
    head.commandId = sim::kCmdGenericReply;
    head.payloadLength = 64 * 1024;
    sim::Bytes announcing = sim::writeCommandHead(head);
    announcing.insert(announcing.end(), 200, 'x');

    struct Case
    {
        const char* what;
        Kind kind;
        sim::Bytes raw;
    } cases[] = {
        {"the real reply, a byte at a time", Kind::Trickle, {}},
        {"a head that announces much, then a byte at a time", Kind::Raw, announcing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sim::SimSessionDevice device;
        ASSERT_TRUE(startDevice(device, "127.0.0.5"));
        SafePointer<SDKSession> session = loginSession(device, kTimeoutMs);
        ASSERT_FALSE(session.isNull());

        sim::SessionFault f;
        f.kind = c.kind;
        f.command = sim::kCmdHeartbeat;
        f.raw = c.raw;
        f.trickleMs = 25;
        device.pushFault(f);

        const Clock::time_point start = Clock::now();
        EXPECT_EQ(heartbeat(*session), -213);
        const long long elapsed = msSince(start);
        // Not before the deadline (a millisecond clock may round it down by
        // one), and within the bound of a request: four waits.
        EXPECT_GE(elapsed, kTimeoutMs - 2);
        EXPECT_LT(elapsed, 4 * kTimeoutMs);
    }
}

TEST(SlowDevice, CloseEndsARequestUnderWayWithinOneWait)
{
    sim::SimSessionDevice device;
    ASSERT_TRUE(startDevice(device, "127.0.0.5"));
    SafePointer<SDKSession> session = loginSession(device, kTimeoutMs);
    ASSERT_FALSE(session.isNull());

    // Twenty foreign replies, each trickled (about half a second a packet,
    // well within the wait), and a limit that lets the request skip them
    // all: left alone, the request would run for ten seconds and more.
    constexpr int kWaitMs = 3000;
    session->setRequestTimeout(kWaitMs);
    session->setForeignReplyLimit(50);
    sim::SessionFault f;
    f.kind = Kind::Foreign;
    f.command = sim::kCmdHeartbeat;
    f.count = 20;
    f.trickleMs = 4;
    device.pushFault(f);

    std::future<int> request = std::async(std::launch::async, [&session] { return heartbeat(*session); });
    ASSERT_TRUE(device.waitRequestCount(sim::kCmdHeartbeat, 1, 5000));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_EQ(request.wait_for(std::chrono::milliseconds(0)), std::future_status::timeout)
        << "the request ended before the close";

    const Clock::time_point start = Clock::now();
    EXPECT_EQ(session->close(), 0);
    const long long closing = msSince(start);
    EXPECT_LT(closing, kWaitMs + 1000);
    ASSERT_EQ(request.wait_for(std::chrono::milliseconds(2000)), std::future_status::ready);
    EXPECT_EQ(request.get(), -4);
    EXPECT_EQ(heartbeat(*session), -4);
}

} // namespace
