/*
 * Exercises GThread, a loop thread that runs a setup once on start, calls a body repeatedly with a
 * pause between calls, and runs a teardown on stop. It also tests the function wrapper that
 * GThread takes. Service scripts the three callbacks with lambdas and records call counts, the
 * tick seen at each body call and the loop thread id; Counter lets a test block until enough body
 * calls have happened. GThreadTest sends the thread-exception and reboot logs into a fresh
 * temporary directory. Afterwards it restores both paths and the system running flag, because
 * several cases clear that process-wide flag. Log lines are matched by regex because each starts
 * with a local time stamp.
 */
#include "GThread.h"

#include "KVLogger.h"
#include "LogPrint.h"
#include "StdoutCapture.h"
#include "StringUtil.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Polls every millisecond for up to 60 seconds and returns false on timeout, so a hang fails an
// assertion instead of blocking the whole run.
bool waitUntil(const std::function<bool()>& done)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// A missing file gives an empty string, because the unopened stream contributes no characters.
std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// "<19-character time>,[Tag] " and the text, as one log line.
std::string lineRegex(const std::string& tag, const std::string& textRegex)
{
    // tag and textRegex are inserted as regex source, so callers must escape their own brackets,
    // parentheses and periods.
    return R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2},\[)" + tag + R"(\] )" + textRegex + "\n";
}

int returnZero()
{
    return 0;
}

// Counts calls; blocks the caller of waitFor until enough calls happened.
class Counter
{
public:
    // The count changes under the lock, so any waiter woken by the notification sees the new value
    // when it rechecks.
    void hit()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            ++m_count;
        }
        m_cv.notify_all();
    }
    // The predicate form also covers calls made before the wait began and spurious wakeups; it
    // gives false if n is not reached within 60 seconds.
    bool waitFor(int n)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_cv.wait_for(lock, std::chrono::seconds(60), [&] { return m_count >= n; });
    }
    int count()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_count;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    int m_count = 0;
};

// A service in the style of the system's owners: member functions as body,
// setup and teardown, each scripted by the test.
class Service
{
public:
    // Each callback defaults to returning 0. For setup and teardown that means success, and for
    // the body it means keep looping, as the tests below show.
    std::function<int()> onBody = [] { return 0; };
    std::function<int()> onSetup = [] { return 0; };
    std::function<int()> onTeardown = [] { return 0; };
    Counter bodyCalls;
    std::atomic<int> setupCalls{0};
    std::atomic<int> teardownCalls{0};
    std::vector<std::uint32_t> ticksAtBody;  // written on the loop thread only
    std::atomic<std::uint32_t> bodyThreadId{0};
    // Set by make, so body reads the tick of the thread that is calling it.
    GThread* thread = nullptr;

    int body()
    {
        bodyThreadId = KVThread::currentThreadId();
        // The tick is read before the scripted body runs, so element i of ticksAtBody is the tick
        // at the i-th call.
        if (thread != nullptr) ticksAtBody.push_back(thread->getTick());
        const int r = onBody();
        // hit follows onBody, so inside onBody count() covers only earlier calls and count() + 1
        // is the number of the current call.
        bodyCalls.hit();
        return r;
    }
    int setup()
    {
        ++setupCalls;
        return onSetup();
    }
    int teardown()
    {
        ++teardownCalls;
        return onTeardown();
    }

    // The three member functions are bound to this, so the Service must outlive the thread it
    // makes.
    SafePointer<GThread> make(const std::string& name)
    {
        SafePointer<GThread> t(new GThread(function<int>(&Service::body, this), name,
                                           function<int>(&Service::setup, this),
                                           function<int>(&Service::teardown, this)));
        thread = t.get();
        return t;
    }
};

class GThreadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp replaces the XXXXXX with a unique suffix and creates the directory, so tests
        // never share log files.
        char tmpl[] = "/tmp/kvbase_gthread_XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(tmpl));
        dir = tmpl;
        setThreadExceptionLogPath((dir / "ThreadException.log").string());
        setRebootLogPath((dir / "Reboot.log").string());
        // Each test needs the running flag set at the start, which holds only if every earlier
        // test that cleared it restored it.
        ASSERT_TRUE(getSystemRunningFlag());
    }
    void TearDown() override
    {
        // Restoring the flag prints a banner, which is captured and thrown away so it does not mix
        // into the test output.
        if (!getSystemRunningFlag()) {
            StdoutCapture output;
            setSystemRunningFlag(true, "test restores the flag");
            output.take();
        }
        // The paths go back to the defaults the logger tests check, so the result does not depend
        // on test order.
        setThreadExceptionLogPath("./mnt/mtd/log/ThreadException.log");
        setRebootLogPath("/mnt/mtd/log/Reboot.log");
        fs::remove_all(dir);
    }

    std::string exceptionLog() const { return readFile(dir / "ThreadException.log"); }
    std::string rebootLog() const { return readFile(dir / "Reboot.log"); }

    fs::path dir;
};

} // namespace

// function wraps either a free function or a member function with its object, and make_function
// deduces the same wrapper.
TEST(Function, PlainAndMemberFunctions)
{
    struct Obj
    {
        int value = 41;
        int next() { return ++value; }
    } obj;
    function<int> plain(&returnZero);
    function<int> member(&Obj::next, &obj);
    EXPECT_EQ(0, plain());
    // next pre-increments obj.value, so 41 becomes 42 here and 43 through the second wrapper,
    // which uses the same obj.
    EXPECT_EQ(42, member());
    EXPECT_EQ(43, make_function(&Obj::next, &obj)());
    EXPECT_EQ(0, make_function(&returnZero)());
}

// Each distinct callable is held through the SafePointer registry, so liveCount counts bodies: a
// copy shares one, and assignment drops the target's own.
TEST(Function, CopiesShareOneBody)
{
    const std::size_t before = SafePointerRegistry::instance().liveCount();
    {
        function<int> a(&returnZero);
        EXPECT_EQ(before + 1, SafePointerRegistry::instance().liveCount());
        function<int> b(a);
        function<int> c(&returnZero);
        EXPECT_EQ(before + 2, SafePointerRegistry::instance().liveCount());
        c = b;  // c's own body is released, a's is shared
        EXPECT_EQ(before + 1, SafePointerRegistry::instance().liveCount());
        EXPECT_EQ(0, c());
    }
    // All three wrappers leave scope, releasing the last reference to the shared body.
    EXPECT_EQ(before, SafePointerRegistry::instance().liveCount());
}

TEST_F(GThreadTest, ConstructionState)
{
    Service s;
    SafePointer<GThread> t = s.make("Worker");
    EXPECT_FALSE(t->isRunning());
    EXPECT_EQ(0, t->getInterval());
    EXPECT_EQ(1000, t->getPauseStep());
    EXPECT_EQ("Worker", t->getName());
    EXPECT_EQ("Worker", t->getInfo()->name);
    EXPECT_EQ(GThreadInfo::kStopped, t->getInfo()->state.load());
    EXPECT_EQ(0u, t->getInfo()->threadId.load());
    EXPECT_EQ("/tmp/threadchannel", threadChannelName());
    // A negative interval is clamped to 0.
    t->setInterval(-3);
    EXPECT_EQ(0, t->getInterval());
    // Construction alone never runs the setup.
    EXPECT_EQ(0, s.setupCalls.load());
}

TEST_F(GThreadTest, IntervalZeroCallsBodyBackToBack)
{
    Service s;
    SafePointer<GThread> t = s.make("BackToBack");
    // A pause would take an hour: with interval 0 there is none.
    t->setPauseStep(3600 * 1000);
    // Returns 1 on the 20th call, where count() is 19, and a non-zero body result ends the loop.
    s.onBody = [&] { return s.bodyCalls.count() + 1 >= 20 ? 1 : 0; };
    ASSERT_TRUE(t->start());
    ASSERT_TRUE(s.bodyCalls.waitFor(20));
    t->stop();
    ASSERT_EQ(20u, s.ticksAtBody.size());
    // With interval 0 each pass is one body call, so the ticks run 0 to 19 with no gaps.
    for (std::uint32_t i = 0; i < 20; ++i) EXPECT_EQ(i, s.ticksAtBody[i]);
}

TEST_F(GThreadTest, IntervalFivePausesFiveStepsBetweenCalls)
{
    Service s;
    SafePointer<GThread> t = s.make("Heartbeat");
    t->setInterval(5);
    // A pause step of 0 makes the pauses take no time, so only the tick arithmetic is tested.
    t->setPauseStep(0);
    s.onBody = [&] { return s.bodyCalls.count() + 1 >= 3 ? 1 : 0; };
    ASSERT_TRUE(t->start());
    ASSERT_TRUE(s.bodyCalls.waitFor(3));
    ASSERT_TRUE(waitUntil([&] { return !t->isRunning(); }));
    // With interval 5 the tick advances by six between body calls.
    EXPECT_EQ((std::vector<std::uint32_t>{0, 6, 12}), s.ticksAtBody);
    // stop still succeeds after the loop ended on its own, because the teardown is still due.
    EXPECT_TRUE(t->stop());
}

TEST_F(GThreadTest, StopCutsALongPauseShort)
{
    Service s;
    SafePointer<GThread> t = s.make("SessionHeartBeatThread");
    t->setInterval(5);
    t->setPauseStep(3600 * 1000);  // stop must not wait out these pauses
    ASSERT_TRUE(t->start());
    ASSERT_TRUE(s.bodyCalls.waitFor(1));
    EXPECT_TRUE(t->isRunning());
    EXPECT_TRUE(t->stop());
    EXPECT_FALSE(t->isRunning());
    // Only one call happened: stop interrupted the one-hour pause after it instead of waiting it
    // out.
    EXPECT_EQ(1, s.bodyCalls.count());
    EXPECT_EQ(1, s.teardownCalls.load());
    EXPECT_EQ(GThreadInfo::kStopped, t->getInfo()->state.load());
    // stop sets the tick back to 0.
    EXPECT_EQ(0u, t->getTick());
}

TEST_F(GThreadTest, InfoCarriesTheLoopThreadId)
{
    Service s;
    SafePointer<GThread> t = s.make("Ids");
    ASSERT_TRUE(t->start());
    ASSERT_TRUE(s.bodyCalls.waitFor(1));
    // While the loop runs, its info reports kRunning; after stop it still holds the id of the
    // thread that ran the body.
    EXPECT_EQ(GThreadInfo::kRunning, t->getInfo()->state.load());
    t->stop();
    EXPECT_EQ(s.bodyThreadId.load(), t->getInfo()->threadId.load());
    EXPECT_EQ(s.bodyThreadId.load(), t->getThreadId());
}

TEST_F(GThreadTest, BodyResultEndsTheLoopQuietly)
{
    Service s;
    SafePointer<GThread> t = s.make("Quits");
    s.onBody = [] { return 4; };
    ASSERT_TRUE(t->start());
    ASSERT_TRUE(s.bodyCalls.waitFor(1));
    ASSERT_TRUE(waitUntil([&] { return !t->isRunning(); }));
    EXPECT_EQ(1, s.bodyCalls.count());
    // The non-zero body result stays readable after the loop has ended.
    EXPECT_EQ(4, t->getLastResult());
    EXPECT_EQ(GThreadInfo::kStopped, t->getInfo()->state.load());
    // Ending by result is not an exception, so the exception log is never created.
    EXPECT_FALSE(fs::exists(dir / "ThreadException.log"));
    // Ending by result does not run the teardown; the first stop runs it.
    EXPECT_EQ(0, s.teardownCalls.load());
    EXPECT_TRUE(t->stop());
    EXPECT_EQ(1, s.teardownCalls.load());
    // Nothing is due any more.
    EXPECT_TRUE(t->stop());
    EXPECT_EQ(1, s.teardownCalls.load());
}

TEST_F(GThreadTest, StartOnRunningThreadDoesNotRunSetupAgain)
{
    Service s;
    SafePointer<GThread> t = s.make("Twice");
    t->setInterval(1);
    t->setPauseStep(3600 * 1000);
    ASSERT_TRUE(t->start());
    // A second start while running reports success without another setup.
    EXPECT_TRUE(t->start());
    EXPECT_EQ(1, s.setupCalls.load());
    ASSERT_TRUE(s.bodyCalls.waitFor(1));
    EXPECT_TRUE(t->stop());
    // A stopped thread starts again, with a new setup.
    ASSERT_TRUE(t->start());
    EXPECT_EQ(2, s.setupCalls.load());
    ASSERT_TRUE(s.bodyCalls.waitFor(2));
    EXPECT_TRUE(t->stop());
    EXPECT_EQ(2, s.teardownCalls.load());
}

TEST_F(GThreadTest, SetupFailureIsLogged)
{
    Service s;
    SafePointer<GThread> t = s.make("SetupFails");
    s.onSetup = [] { return 3; };
    // A non-zero setup result makes start return false and the loop never begins.
    EXPECT_FALSE(t->start());
    EXPECT_FALSE(t->isRunning());
    EXPECT_EQ(0, s.bodyCalls.count());
    EXPECT_EQ(GThreadInfo::kStopped, t->getInfo()->state.load());
    // Setup runs on the thread that calls start, so the logged id is the test thread's own.
    const std::string id = intToString(static_cast<int>(KVThread::currentThreadId()));
    const std::string log = exceptionLog();
    EXPECT_TRUE(std::regex_match(log, std::regex(lineRegex("ThreadException",
                                                           R"(thread\(SetupFails,)" + id +
                                                               R"(\) setup failed\. result= 3)"))))
        << log;
    // A failed setup result, unlike a thrown one, leaves the running flag set.
    EXPECT_TRUE(getSystemRunningFlag());
    // The teardown is still due.
    EXPECT_TRUE(t->stop());
    EXPECT_EQ(1, s.teardownCalls.load());
}

TEST_F(GThreadTest, SetupExceptionClearsRunningFlag)
{
    Service s;
    SafePointer<GThread> t = s.make("SetupThrows");
    t->setPauseStep(0);
    // start catches the throw. It then clears the process-wide running flag, prints the banner,
    // and writes both the exception log and the reboot log.
    s.onSetup = []() -> int { throw std::runtime_error("boom"); };
    StdoutCapture output;
    EXPECT_FALSE(t->start());
    const std::string out = output.take();
    EXPECT_FALSE(getSystemRunningFlag());
    EXPECT_NE(std::string::npos, out.find(" Flag=0 Reason=GThread setup exception.\n"));
    const std::string id = intToString(static_cast<int>(KVThread::currentThreadId()));
    EXPECT_TRUE(std::regex_match(exceptionLog(),
                                 std::regex(lineRegex("ThreadException", R"(thread\(SetupThrows,)" + id +
                                                                             R"(\) setup exception,massage\[boom\])"))))
        << exceptionLog();
    EXPECT_TRUE(std::regex_match(rebootLog(), std::regex(lineRegex("SystemStop", R"(GThread setup exception\.)"))))
        << rebootLog();
}

TEST_F(GThreadTest, BodyExceptionEndsEveryPeriodicThread)
{
    Service other;
    SafePointer<GThread> bystander = other.make("Bystander");
    // Short pauses with interval 1 let the bystander reach its next pass soon after the flag is
    // cleared.
    bystander->setInterval(1);
    bystander->setPauseStep(1);
    ASSERT_TRUE(bystander->start());

    Service s;
    SafePointer<GThread> t = s.make("Thrower");
    t->setPauseStep(0);
    s.onBody = []() -> int { throw std::runtime_error("x"); };
    StdoutCapture output;
    // start still succeeds, because the throw happens later on the loop thread.
    ASSERT_TRUE(t->start());
    ASSERT_TRUE(waitUntil([&] { return !t->isRunning(); }));
    const std::string out = output.take();

    EXPECT_FALSE(getSystemRunningFlag());
    // The whole capture is one banner, so nothing else was printed while the thrower ended.
    EXPECT_EQ(std::string("\n~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~setSystemRunningFlag~~~~~~~~~~~~~~~~~~~~~~~~~~~"
                          " Flag=0 Reason=GThread running exception.\n"),
              out);
    // The body ran on the loop thread, so the logged id is that thread's, not the test thread's.
    const std::string id = intToString(static_cast<int>(s.bodyThreadId.load()));
    const std::string log = exceptionLog();
    EXPECT_TRUE(std::regex_match(
        log, std::regex(lineRegex("ThreadException", R"(thread\(Thrower,)" + id + R"(\) running exception,message\[x\])"))))
        << log;
    // The second-to-last byte is the closing bracket, so nothing follows the message on its line.
    EXPECT_EQ(']', log[log.size() - 2]);
    EXPECT_TRUE(std::regex_match(rebootLog(), std::regex(lineRegex("SystemStop", R"(GThread running exception\.)"))));

    // The other loop ends at its next pass.
    EXPECT_TRUE(waitUntil([&] { return !bystander->isRunning(); }));
    EXPECT_EQ(GThreadInfo::kStopped, bystander->getInfo()->state.load());

    // A start now would report a loop that ends at once: refused, no setup.
    const int setups = other.setupCalls.load();
    EXPECT_TRUE(bystander->stop());
    // start refuses while the flag is cleared and checks this before running setup.
    EXPECT_FALSE(bystander->start());
    EXPECT_EQ(setups, other.setupCalls.load());
    EXPECT_TRUE(t->stop());
}

TEST_F(GThreadTest, TeardownFailureIsLoggedOnce)
{
    Service s;
    SafePointer<GThread> t = s.make("TeardownFails");
    s.onTeardown = [] { return 2; };
    ASSERT_TRUE(t->start());
    ASSERT_TRUE(s.bodyCalls.waitFor(1));
    // stop returns false for a failed teardown result but still ends the loop.
    EXPECT_FALSE(t->stop());
    EXPECT_FALSE(t->isRunning());
    // The logged id is the loop thread's, so the teardown also runs on that thread.
    const std::string id = intToString(static_cast<int>(s.bodyThreadId.load()));
    EXPECT_TRUE(std::regex_match(
        exceptionLog(),
        std::regex(lineRegex("ThreadException", R"(thread\(TeardownFails,)" + id + R"(\) teardown failed,result=2)"))))
        << exceptionLog();
    EXPECT_TRUE(getSystemRunningFlag());
    // A second stop does not retry the teardown.
    EXPECT_TRUE(t->stop());
    EXPECT_EQ(1, s.teardownCalls.load());
}

TEST_F(GThreadTest, TeardownExceptionClearsRunningFlag)
{
    Service s;
    SafePointer<GThread> t = s.make("TeardownThrows");
    t->setPauseStep(0);
    s.onTeardown = []() -> int { throw std::logic_error("bad end"); };
    ASSERT_TRUE(t->start());
    ASSERT_TRUE(s.bodyCalls.waitFor(1));
    StdoutCapture output;
    EXPECT_FALSE(t->stop());
    output.take();
    // A thrown teardown clears the running flag in the same way as a thrown setup; TearDown sets
    // it back.
    EXPECT_FALSE(getSystemRunningFlag());
    const std::string id = intToString(static_cast<int>(s.bodyThreadId.load()));
    EXPECT_TRUE(std::regex_match(exceptionLog(),
                                 std::regex(lineRegex("ThreadException", R"(thread\(TeardownThrows,)" + id +
                                                                             R"(\) teardown exception,massage\[bad end\])"))))
        << exceptionLog();
    EXPECT_TRUE(
        std::regex_match(rebootLog(), std::regex(lineRegex("SystemStop", R"(GThread teardown exception\.)"))));
}

TEST_F(GThreadTest, DestroyingARunningThreadForcesAStop)
{
    Service s;
    std::string id;
    std::string traced;
    {
        SafePointer<GThread> t = s.make("Forced");
        t->setInterval(5);
        t->setPauseStep(3600 * 1000);
        ASSERT_TRUE(t->start());
        ASSERT_TRUE(s.bodyCalls.waitFor(1));
        id = intToString(static_cast<int>(s.bodyThreadId.load()));
        // The forced stop also goes to the trace, at level 3.
        setTraceThreshold(3);
        StdoutCapture output;
        // Dropping the last SafePointer destroys the running thread, and destruction stops it,
        // runs its teardown and logs a forced stop.
        t = SafePointer<GThread>();
        traced = output.take();
        // Trace settings are process-wide, so they are reset before the scope ends.
        resetTraceSettings();
    }
    // The trace line is the bare message, with no time stamp or tag.
    EXPECT_EQ("force stop thread(Forced," + id + ")\n", traced);
    EXPECT_EQ(1, s.teardownCalls.load());
    EXPECT_TRUE(std::regex_match(exceptionLog(), std::regex(lineRegex("ThreadException",
                                                                      R"(force stop thread\(Forced,)" + id + R"(\))"))))
        << exceptionLog();
}

TEST_F(GThreadTest, DestroyingAStoppedThreadLogsNothing)
{
    Service s;
    {
        SafePointer<GThread> t = s.make("Quiet");
        ASSERT_TRUE(t->start());
        ASSERT_TRUE(s.bodyCalls.waitFor(1));
        EXPECT_TRUE(t->stop());
    }
    EXPECT_EQ(1, s.teardownCalls.load());
    // A thread stopped before destruction is not forced, so nothing is logged.
    EXPECT_FALSE(fs::exists(dir / "ThreadException.log"));
}
