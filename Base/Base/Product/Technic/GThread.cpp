/*
 * Runs a caller's body function repeatedly on its own thread, with setup before the thread starts
 * and teardown when it stops. start runs setup under the object mutex, marks the shared state
 * running and starts the thread. run calls the body on one tick in every interval + 1 and pauses
 * on the others. It ends when the state leaves running, the process-wide running flag is cleared,
 * or the body throws or returns non-zero. stop changes the state under the wake mutex and
 * notifies, which ends a pause at once, then runs teardown if setup had been called.
 */
#include "GThread.h"

#include "KVLogger.h"
#include "LogPrint.h"
#include "StringUtil.h"
#include "TimeValue.h"

#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>

// Lets stop() cut a pause short.
struct GThread::Wake
{
    std::mutex mutex;
    std::condition_variable cv;
};

void initThreadChannel()
{
    setThreadChannelName("/tmp/threadchannel");
}

GThread::GThread(function<int> body, const std::string& name, function<int> setup, function<int> teardown)
    : KVThread(name),
      m_setup(setup),
      m_teardown(teardown),
      m_body(body),
      m_info(new GThreadInfo),
      m_wake(new Wake)
{
    m_info->name = name;
    m_mutex.init();
    setThreadChannelNameIfEmpty("/tmp/threadchannel");
}

GThread::~GThread()
{
    try {
        if (isRunning()) {
            const std::string text = "force stop " + describe(m_info->threadId.load());
            logPrint(3, KV_SOURCE_FILE, "%s\n", text.c_str());
            writeThreadExceptionLog(text);
        }
        stop();
    } catch (const std::exception&) {
        // A destructor must not throw. End the loop and wait for it all the
        // same: it uses the members that are about to go.
        m_info->state.store(GThreadInfo::kStopped);
        {
            // Locking and unlocking the wake mutex after the store means a pausing thread is
            // either not yet checking or already waiting when the notify arrives, so it cannot
            // miss it.
            std::lock_guard<std::mutex> lock(m_wake->mutex);
        }
        m_wake->cv.notify_all();
        KVThread::join();
    }
    delete m_wake;
}

void GThread::setInterval(int seconds)
{
    // Negative values become 0, which keeps the period computed in run at 1 or more.
    m_interval.store(seconds < 0 ? 0 : seconds);
}

void GThread::setPauseStep(int milliseconds)
{
    m_pauseStepMs.store(milliseconds < 0 ? 0 : milliseconds);
}

// "thread(<name>,<id>)"
std::string GThread::describe(std::uint32_t id) const
{
    return "thread(" + m_info->name + "," + intToString(static_cast<int>(id)) + ")";
}

void GThread::pause()
{
    std::unique_lock<std::mutex> lock(m_wake->mutex);
    // Waits up to the pause step and returns early once stop changes the state. The predicate also
    // catches a change made before the wait began.
    m_wake->cv.wait_for(lock, std::chrono::milliseconds(m_pauseStepMs.load()),
                        [this] { return m_info->state.load() != GThreadInfo::kRunning; });
}

void GThread::pauseAfterFailure()
{
    // A plain sleep that stop does not cut short.
    sleepFor(timeValueFromMilliseconds(m_pauseStepMs.load()));
}

bool GThread::start()
{
    KVMUTEX_GUARD(guard, m_mutex);
    // A second start while running neither repeats setup nor starts another thread.
    if (isRunning()) return true;
    // Once the system-running flag is cleared every loop ends at once.
    if (!getSystemRunningFlag()) return false;

    m_tick.store(0);
    // Set before setup runs, so after a failed or throwing setup the next stop still calls
    // teardown.
    m_setupCalled = true;
    try {
        const int result = m_setup();
        if (result != 0) {
            writeThreadExceptionLog(describe(KVThread::currentThreadId()) + " setup failed. result= " +
                                    intToString(result));
            return false;
        }
    } catch (const std::exception& e) {
        writeThreadExceptionLog(describe(KVThread::currentThreadId()) + " setup exception,massage[" + e.what() +
                                "]");
        pauseAfterFailure();
        // A setup exception clears the process-wide flag, so every later start returns false as
        // well.
        setSystemRunningFlag(false, "GThread setup exception.");
        return false;
    }

    {
        std::lock_guard<std::mutex> lock(m_wake->mutex);
        // Running is stored before the thread starts, so run's first check does not end the loop
        // at once.
        m_info->state.store(GThreadInfo::kRunning);
    }
    if (KVThread::start() >= 0) return true;
    // The thread did not start, so the state returns to stopped. m_setupCalled stays set, leaving
    // teardown to stop.
    m_info->state.store(GThreadInfo::kStopped);
    return false;
}

int GThread::run()
{
    notifyStarted();
    // Stored for describe, which the exception log and the destructor's message use.
    m_info->threadId.store(ownThreadId());

    for (;;) {
        if (m_info->state.load() != GThreadInfo::kRunning) break;
        if (!getSystemRunningFlag()) break;
        try {
            // Example: interval 2 gives period 3, so ticks 0, 3 and 6 call the body and ticks 1,
            // 2, 4 and 5 pause.
            const std::uint32_t period = static_cast<std::uint32_t>(m_interval.load()) + 1;
            if (m_tick.load() % period == 0)
                m_lastResult.store(m_body());
            else
                pause();
        } catch (const std::exception& e) {
            writeThreadExceptionLog(describe(m_info->threadId.load()) + " running exception,message[" + e.what() +
                                    "]");
            pause();
            setSystemRunningFlag(false, "GThread running exception.");
            break;
        }
        m_tick.fetch_add(1);
        // Also checked after pause ticks, against the last body result. Any non-zero result ends
        // the loop.
        if (m_lastResult.load() != 0) break;
    }

    m_info->state.store(GThreadInfo::kStopped);
    return 0;
}

bool GThread::stop()
{
    KVMUTEX_GUARD(guard, m_mutex);
    {
        std::lock_guard<std::mutex> lock(m_wake->mutex);
        // Stored under the wake mutex for the same reason as in the destructor: a pausing thread
        // cannot miss the notify.
        m_info->state.store(GThreadInfo::kStopped);
    }
    m_wake->cv.notify_all();
    KVThread::stop();

    m_tick.store(0);
    try {
        if (m_setupCalled) {
            // Cleared before teardown runs, so teardown is called at most once per setup even when
            // it fails or throws.
            m_setupCalled = false;
            const int result = m_teardown();
            if (result != 0) {
                writeThreadExceptionLog(describe(m_info->threadId.load()) + " teardown failed,result=" +
                                        intToString(result));
                // The state is already stopped. The false result reports only the teardown
                // failure.
                return false;
            }
        }
    } catch (const std::exception& e) {
        writeThreadExceptionLog(describe(m_info->threadId.load()) + " teardown exception,massage[" + e.what() +
                                "]");
        pauseAfterFailure();
        setSystemRunningFlag(false, "GThread teardown exception.");
        return false;
    }
    return true;
}
