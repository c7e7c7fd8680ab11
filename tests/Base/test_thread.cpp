/*
 * Tests KVThread's lifecycle: start runs the body on a new thread and returns once the body has
 * begun; stop and join report states such as not running or being called from the thread itself;
 * and an object can be started again or destroyed after its body has ended. Helpers keep the tests
 * free of timing: waitUntil polls with a distant deadline, Gate holds a body until the test opens
 * it, TestThread runs a given callable and records what happened inside it, and CooperativeThread
 * waits on its own stop flag. Values written by a body and read by the test are atomics.
 */
#include "KVThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <latch>
#include <mutex>
#include <thread>

namespace {

// Waits (without asserting any speed) until `done` holds; false only when it
// never does within a deadline far beyond any normal run.
bool waitUntil(const std::function<bool()>& done)
{
    // The 60-second bound only keeps a hang from stalling the suite and does not measure speed.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        // The short sleep keeps the poll from spinning a core.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// A one-shot gate that a body waits on.
class Gate
{
public:
    // The flag is set under the lock and the notify comes after it is released, so a waiter woken
    // here finds the gate open.
    void open()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_open = true;
        }
        m_cv.notify_all();
    }
    void wait()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // The predicate makes an open that came before the wait count too, and it also covers
        // spurious wakeups.
        m_cv.wait(lock, [this] { return m_open; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_open = false;
};

// A worker whose body is given as a callable; it may skip notifyStarted.
class TestThread : public KVThread
{
public:
    explicit TestThread(std::function<int(TestThread&)> body, bool notify = true, const std::string& name = "")
        : KVThread(name), m_body(std::move(body)), m_notify(notify)
    {
    }
    // Joining here, before the members are destroyed, keeps the body from calling m_body after it
    // has been destroyed.
    ~TestThread() override { join(); }

    std::atomic<int> runs{0};
    std::atomic<bool> begun{false};
    std::atomic<std::uint32_t> idInBody{0};

protected:
    int run() override
    {
        // These go before the handshake only so that the test can see that
        // start() returned after the body had begun.
        begun = true;
        ++runs;
        idInBody = currentThreadId();
        // With m_notify false the body skips the handshake, which tests that start still returns.
        if (m_notify) notifyStarted();
        return m_body(*this);
    }

private:
    std::function<int(TestThread&)> m_body;
    bool m_notify;
};

// A worker with its own stop condition, as subclasses are written.
class CooperativeThread : public KVThread
{
public:
    // The stop flag is set first because run waits only on it; stop alone would wait for a body
    // that never ends.
    ~CooperativeThread() override { requestStop(); stop(); }
    void requestStop()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_cv.notify_all();
    }

protected:
    int run() override
    {
        notifyStarted();
        std::unique_lock<std::mutex> lock(m_mutex);
        // The predicate covers a requestStop that came before the body reached the wait.
        m_cv.wait(lock, [this] { return m_stop; });
        return 11;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_stop = false;
};

} // namespace

// A thread that was never started reports exit code 0 and thread id 0.
TEST(KVThread, NeverStartedThreadStopsAndJoinsWithNotRunning)
{
    TestThread t([](TestThread&) { return 0; });
    EXPECT_FALSE(t.isRunning());
    EXPECT_EQ(0, t.getExitCode());
    EXPECT_EQ(0u, t.getThreadId());
    EXPECT_EQ(KVThread::kNotRunning, t.stop());
    EXPECT_EQ(KVThread::kNotRunning, t.join());
}

TEST(KVThread, StartReturnsAfterBodyHasBegunAndSecondStartIsRefused)
{
    Gate release;
    TestThread t([&](TestThread&) {
        release.wait();
        return 0;
    });
    ASSERT_EQ(0, t.start());
    EXPECT_TRUE(t.begun.load());
    EXPECT_TRUE(t.isRunning());
    // A second start while the body is still held by the gate is refused, and runs stays 1.
    EXPECT_EQ(KVThread::kAlreadyRunning, t.start());
    EXPECT_EQ(1, t.runs.load());
    release.open();
    t.stop();
    EXPECT_FALSE(t.isRunning());
    EXPECT_EQ(1, t.runs.load());
}

TEST(KVThread, ExitCodeAndThreadIdOfEndedBody)
{
    TestThread t([](TestThread&) { return 7; }, true, "worker");
    EXPECT_EQ("worker", t.getName());
    ASSERT_EQ(0, t.start());
    ASSERT_TRUE(waitUntil([&] { return !t.isRunning(); }));
    EXPECT_EQ(7, t.getExitCode());
    EXPECT_NE(0u, t.getThreadId());
    EXPECT_EQ(t.idInBody.load(), t.getThreadId());
    // The id seen inside the body matches getThreadId and differs from the test thread's id.
    EXPECT_NE(KVThread::currentThreadId(), t.getThreadId());
    // The body ended by itself: stop finds nothing running but still joins.
    EXPECT_EQ(KVThread::kNotRunning, t.stop());
    EXPECT_EQ(KVThread::kNotRunning, t.join());
    EXPECT_EQ(7, t.getExitCode());
}

TEST(KVThread, StartDoesNotHangWhenBodyNeverNotifies)
{
    TestThread t([](TestThread&) { return 3; }, /*notify=*/false);
    ASSERT_EQ(0, t.start());
    ASSERT_TRUE(waitUntil([&] { return !t.isRunning(); }));
    EXPECT_EQ(3, t.getExitCode());
}

TEST(KVThread, RestartAfterBodyEndedByItself)
{
    std::atomic<int> value{0};
    // Each run returns the next count, so exit codes 1 and then 2 show that the body ran twice.
    TestThread t([&](TestThread&) { return ++value; });
    ASSERT_EQ(0, t.start());
    ASSERT_TRUE(waitUntil([&] { return !t.isRunning(); }));
    EXPECT_EQ(1, t.getExitCode());
    // The first thread was never joined: start joins it before the next one.
    ASSERT_EQ(0, t.start());
    ASSERT_TRUE(waitUntil([&] { return !t.isRunning(); }));
    EXPECT_EQ(2, t.getExitCode());
    EXPECT_EQ(2, t.runs.load());
}

TEST(KVThread, StopWaitsForABodyThatIgnoresItsStopCondition)
{
    Gate release;
    std::atomic<bool> released{false};
    TestThread t([&](TestThread&) {
        release.wait();
        return 5;
    });
    ASSERT_EQ(0, t.start());

    std::atomic<bool> releasedWhenStopReturned{false};
    // stop is called while the body is blocked. released becomes true before the gate opens, so it
    // reads true at stop's return only if stop waited for the body to end.
    std::thread stopper([&] {
        t.stop();
        releasedWhenStopReturned = released.load();
    });
    released = true;
    release.open();
    stopper.join();
    EXPECT_TRUE(releasedWhenStopReturned.load());
    EXPECT_FALSE(t.isRunning());
    EXPECT_EQ(5, t.getExitCode());
}

TEST(KVThread, CooperativeStop)
{
    CooperativeThread t;
    ASSERT_EQ(0, t.start());
    EXPECT_TRUE(t.isRunning());
    t.requestStop();
    const int result = t.stop();
    // The body may already have ended after requestStop, before stop runs, so either result is
    // accepted.
    EXPECT_TRUE(result == 0 || result == KVThread::kNotRunning) << result;
    EXPECT_FALSE(t.isRunning());
    EXPECT_EQ(11, t.getExitCode());
    // Stopped objects start again.
    CooperativeThread again;
    ASSERT_EQ(0, again.start());
}

TEST(KVThread, StopOrJoinFromOwnBodyIsRefusedInsteadOfHanging)
{
    std::atomic<int> stopResult{1};
    std::atomic<int> joinResult{1};
    // stop and join called from the body itself must return kCalledFromOwnThread; a thread joining
    // itself would otherwise deadlock.
    TestThread t([&](TestThread& self) {
        stopResult = self.stop();
        joinResult = self.join();
        return 0;
    });
    ASSERT_EQ(0, t.start());
    ASSERT_TRUE(waitUntil([&] { return !t.isRunning(); }));
    EXPECT_EQ(KVThread::kCalledFromOwnThread, stopResult.load());
    EXPECT_EQ(KVThread::kCalledFromOwnThread, joinResult.load());
}

TEST(KVThread, ConcurrentStartsCreateOneThread)
{
    // Several rounds vary the interleaving. The latch releases both threads together, and exactly
    // one start may return 0.
    for (int round = 0; round < 20; ++round) {
        Gate release;
        TestThread t([&](TestThread&) {
            release.wait();
            return 0;
        });
        std::latch go(2);
        // 99 is a sentinel that differs from every result a start can return.
        std::atomic<int> results[2] = {{99}, {99}};
        std::thread a([&] {
            go.arrive_and_wait();
            results[0] = t.start();
        });
        std::thread b([&] {
            go.arrive_and_wait();
            results[1] = t.start();
        });
        a.join();
        b.join();
        const int r0 = results[0].load();
        const int r1 = results[1].load();
        EXPECT_TRUE((r0 == 0 && r1 == KVThread::kAlreadyRunning) || (r1 == 0 && r0 == KVThread::kAlreadyRunning))
            << r0 << " " << r1;
        release.open();
        t.stop();
        EXPECT_EQ(1, t.runs.load());
    }
}

namespace {
// Relies on the base destructor alone: the body touches no member of its own.
class EndsAtOnce : public KVThread
{
protected:
    // Has no destructor of its own, so only KVThread's destructor can join the thread.
    int run() override
    {
        notifyStarted();
        return 9;
    }
};
} // namespace

TEST(KVThread, DestroyingAnEndedThreadJoinsIt)
{
    for (int i = 0; i < 10; ++i) {
        EndsAtOnce t;
        ASSERT_EQ(0, t.start());
        ASSERT_TRUE(waitUntil([&] { return !t.isRunning(); }));
        EXPECT_EQ(9, t.getExitCode());
    }
    // A thread that ended by itself is also joined by a destructor that runs
    // right after start.
    for (int i = 0; i < 10; ++i) {
        EndsAtOnce t;
        // The destructor runs right after start returns, while the body may still be ending.
        ASSERT_EQ(0, t.start());
    }
}
