/*
 * Exercises KVMutex, the OSMutex under it and the guard macro, then the TimeValue helpers. Because
 * the mutex is recursive, ownership is probed from a second thread through
 * lockableFromAnotherThread. A mutex whose OS handle is closed must raise std::runtime_error
 * naming the caller's file and line, and notCreatedText builds that text independently of the
 * library. TimeValue tests cover clamping, conversions to and from milliseconds without overflow
 * or wrap, a clock that never goes back, and sleeps that last their span.
 */
#include "KVMutex.h"
#include "TimeValue.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <cstdint>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace
{
// The expected error text, written out without the library's own formatting.
std::string notCreatedText(const KVMutex& mutex, const std::string& file, int line)
{
    // std::hex prints the address in lowercase, and std::dec switches back so the line number is
    // decimal; the text ends with a space after the file name.
    std::ostringstream text;
    text << "Mutex(0x" << std::hex << reinterpret_cast<std::uintptr_t>(&mutex) << std::dec
         << ") not initialized(Key=0),lock at line " << line << " of " << file << " ";
    return text.str();
}

// Returns the message of a thrown std::runtime_error, or a sentinel when nothing was thrown, so a
// missing error shows as a text mismatch; other exception types propagate.
std::string runtimeErrorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "<no error>";
}

// A probe from the owning thread would succeed through recursion, so only another thread shows
// whether the mutex is held.
bool lockableFromAnotherThread(KVMutex& mutex)
{
    bool taken = false;
    std::thread other([&] {
        taken = mutex.tryLock(KV_SOURCE_FILE, __LINE__);
        // A successful probe is released at once, so checking leaves the lock state unchanged.
        if (taken)
            mutex.unlock(KV_SOURCE_FILE, __LINE__);
    });
    // The join must come before taken is read, since the other thread writes it by reference.
    other.join();
    return taken;
}
} // namespace

TEST(KVMutexTest, CreatedMutexLocksAndUnlocks)
{
    KVMutex mutex;
    // A default-constructed mutex is already created, so init returns -1; while created, the test
    // expects the marker 0x55aa55aa.
    EXPECT_EQ(mutex.init(), -1);
    EXPECT_TRUE(mutex.osMutex()->isCreated());
    EXPECT_EQ(mutex.osMutex()->marker(), 0x55aa55aau);
    EXPECT_EQ(mutex.lock("any.cpp", 1), 0);
    EXPECT_EQ(mutex.unlock("any.cpp", 2), 0);
    // The overloads without file and line are the ones std::lock_guard calls in a later test.
    EXPECT_EQ(mutex.lock(), 0);
    EXPECT_EQ(mutex.unlock(), 0);
}

TEST(KVMutexTest, IsRecursiveForItsOwner)
{
    KVMutex mutex;
    EXPECT_EQ(mutex.lock("a.cpp", 1), 0);
    // The owner's second lock succeeds instead of blocking, so two unlocks are needed before
    // another thread can take it.
    EXPECT_EQ(mutex.lock("a.cpp", 2), 0);
    EXPECT_FALSE(lockableFromAnotherThread(mutex));
    EXPECT_EQ(mutex.unlock("a.cpp", 3), 0);
    EXPECT_FALSE(lockableFromAnotherThread(mutex));   // still held once
    EXPECT_EQ(mutex.unlock("a.cpp", 4), 0);
    EXPECT_TRUE(lockableFromAnotherThread(mutex));
}

TEST(KVMutexTest, UnlockByAThreadThatDoesNotHoldItIsIgnored)
{
    KVMutex mutex;
    mutex.lock("a.cpp", 1);
    // The foreign unlock returns 0, yet the owner keeps the mutex, as the probe afterwards shows.
    std::thread other([&] { EXPECT_EQ(mutex.unlock("b.cpp", 2), 0); });
    other.join();
    EXPECT_FALSE(lockableFromAnotherThread(mutex));
    mutex.unlock("a.cpp", 3);
    EXPECT_TRUE(lockableFromAnotherThread(mutex));
}

TEST(KVMutexTest, MutexNotCreatedRaisesWithCallersFileAndLine)
{
    KVMutex mutex;
    mutex.osMutex()->close();
    EXPECT_EQ(mutex.osMutex()->marker(), 0u);
    const std::string expected = notCreatedText(mutex, "alpha", 7);
    EXPECT_EQ(runtimeErrorOf([&] { mutex.lock("alpha", 7); }), expected);
    // The same text, "lock" included, for an unlock.
    EXPECT_EQ(runtimeErrorOf([&] { mutex.unlock("alpha", 7); }), expected);
    EXPECT_EQ(runtimeErrorOf([&] { mutex.tryLock("alpha", 7); }), expected);
    // The guard macro passes this file's name and the line.
    int line = 0;
    const std::string guardError = runtimeErrorOf([&] {
        // The guard macro is on the next line, so __LINE__ + 1 is the line it reports; the
        // expected file is the bare name.
        line = __LINE__ + 1;
        KVMUTEX_GUARD(guard, mutex);
    });
    EXPECT_EQ(guardError, notCreatedText(mutex, "test_mutex_time.cpp", line));
}

TEST(KVMutexTest, InitRecreatesAClosedMutex)
{
    OSMutex os;
    EXPECT_TRUE(os.isCreated());
    EXPECT_EQ(os.create(), -1);
    os.close();
    EXPECT_FALSE(os.isCreated());
    // After close, lock, unlock and tryLock each return -2 until create succeeds with 0.
    EXPECT_EQ(os.lock(), -2);
    EXPECT_EQ(os.unlock(), -2);
    EXPECT_EQ(os.tryLock(), -2);
    EXPECT_EQ(os.create(), 0);
    EXPECT_EQ(os.lock(), 0);
    EXPECT_EQ(os.unlock(), 0);
}

TEST(KVMutexTest, GuardReleasesWhenAnExceptionLeavesTheScope)
{
    KVMutex mutex;
    try {
        // The guard releases in its destructor during unwinding; otherwise the probe after the
        // catch would find the mutex still held.
        KVMUTEX_GUARD(guard, mutex);
        EXPECT_FALSE(lockableFromAnotherThread(mutex));
        throw std::logic_error("leave");
    } catch (const std::logic_error&) {
    }
    EXPECT_TRUE(lockableFromAnotherThread(mutex));
}

TEST(KVMutexTest, GuardsExcludeEachOther)
{
    KVMutex mutex;
    long counter = 0;
    std::vector<std::thread> threads;
    // Four threads each add 20000, 80000 in all; without exclusion, concurrent ++counter could
    // lose updates.
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 20000; ++i) {
                KVMutexGuard guard(mutex, KV_SOURCE_FILE, __LINE__);
                ++counter;
            }
        });
    }
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(counter, 80000);
}

TEST(KVMutexTest, WorksWithStandardLockHelpers)
{
    KVMutex mutex;
    {
        std::lock_guard<KVMutex> lock(mutex);
        EXPECT_FALSE(lockableFromAnotherThread(mutex));
    }
    EXPECT_TRUE(lockableFromAnotherThread(mutex));
}

TEST(TimeValueTest, ConstructorClampsNegativesAndKeepsTheRest)
{
    struct Case
    {
        int s, us, wantS, wantUs;
    };
    // Each negative part clamps to 0 on its own, while a million or more microseconds stay as
    // given: 2 s and 1500000 us keep both parts.
    const Case cases[] = {
        {-5, 300, 0, 300}, {1, -1, 1, 0}, {0, 0, 0, 0}, {2, 1500000, 2, 1500000}, {INT_MIN, INT_MIN, 0, 0},
    };
    for (const Case& c : cases) {
        TimeValue v(c.s, c.us);
        EXPECT_EQ(v.seconds, c.wantS) << c.s;
        EXPECT_EQ(v.microseconds, c.wantUs) << c.us;
    }
    TimeValue zero;
    EXPECT_EQ(zero.seconds, 0);
    EXPECT_EQ(zero.microseconds, 0);
}

TEST(TimeValueTest, SpanInMilliseconds)
{
    struct Case
    {
        int s, us;
        std::int64_t ms;
    };
    // Microseconds truncate to whole milliseconds: 3 s and 1500000 us give 3000 + 1500 = 4500, and
    // 999 us gives 0.
    const Case cases[] = {
        {1, 0, 1000},
        {0, 15000, 15},
        {0, 999, 0},
        {0, 200000, 200},
        {3, 1500000, 4500},
        {INT_MAX, INT_MAX, std::int64_t(INT_MAX) * 1000 + INT_MAX / 1000},   // no overflow
    };
    for (const Case& c : cases)
        EXPECT_EQ(toMilliseconds(TimeValue(c.s, c.us)), c.ms) << c.s << " s " << c.us << " us";
}

TEST(TimeValueTest, ClockReadingInSecondsAndMicroseconds)
{
    struct Case
    {
        std::int64_t ms;
        int s, us;
    };
    // 1234 ms splits into 1 s and 234000 us; negative input gives 0.
    const Case cases[] = {
        {1234, 1, 234000},
        {999, 0, 999000},
        {5000, 5, 0},
        {1001, 1, 1000},
        {0, 0, 0},
        {-20, 0, 0},
        {4294967301LL, 4294967, 301000},                    // past 49.7 days: no wrap
        {std::int64_t(1) << 62, INT_MAX, 0},                // seconds saturate
    };
    for (const Case& c : cases) {
        TimeValue v = timeValueFromMilliseconds(c.ms);
        EXPECT_EQ(v.seconds, c.s) << c.ms;
        // For huge inputs only the saturated seconds are checked.
        if (c.ms < (std::int64_t(1) << 40)) {
            EXPECT_EQ(v.microseconds, c.us) << c.ms;
        }
    }
}

TEST(TimeValueTest, ClockNeverGoesBack)
{
    std::int64_t previous = currentTimeMillis();
    for (int i = 0; i < 1000; ++i) {
        TimeValue now;
        getCurrentTime(now);
        const std::int64_t ms = toMilliseconds(now);
        EXPECT_GE(ms, previous);
        previous = ms;
    }
    TimeValue value = getCurrentTime();
    EXPECT_GE(value.seconds, 0);
    EXPECT_GE(value.microseconds, 0);
    EXPECT_LT(value.microseconds, 1000000);
}

TEST(TimeValueTest, SleepLastsAtLeastTheSpan)
{
    sleepFor(TimeValue(0, 999));   // 0 ms
    sleepFor(TimeValue());
    const std::int64_t before = currentTimeMillis();
    sleepFor(TimeValue(0, 15000));
    // A sleep may overshoot, but it never ends before 15 ms.
    EXPECT_GE(currentTimeMillis() - before, 15);
}
