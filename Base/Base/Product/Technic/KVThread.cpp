#include "KVThread.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace {
// How long stop() lets a body end by itself before it joins without limit.
constexpr std::chrono::milliseconds kStopGrace{5000};
} // namespace

struct KVThread::State
{
    // Guards running, started, ended and exitCode; `changed` signals each change.
    mutable std::mutex mutex;
    std::condition_variable changed;
    bool running = false;
    bool started = false;  // notifyStarted called by the current body
    bool ended = false;    // the current body returned
    int exitCode = 0;

    // Guards `thread`: creating, joining and replacing it.
    std::mutex threadMutex;
    std::thread thread;

    std::atomic<std::uint32_t> threadId{0};
    // The body's thread while one is held; the default id otherwise.
    std::atomic<std::thread::id> ownId{};
};

KVThread::KVThread() : KVThread(std::string()) {}

KVThread::KVThread(const std::string& name) : m_state(new State), m_name(name) {}

KVThread::~KVThread()
{
    join();
    delete m_state;
}

std::uint32_t KVThread::currentThreadId()
{
    return static_cast<std::uint32_t>(::gettid());
}

int KVThread::start()
{
    {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        if (m_state->running) return kAlreadyRunning;
        m_state->running = true;
        m_state->started = false;
        m_state->ended = false;
    }
    {
        std::lock_guard<std::mutex> lock(m_state->threadMutex);
        // A body that ended by itself leaves its thread to be joined here.
        if (m_state->thread.joinable()) m_state->thread.join();
        m_state->ownId.store(std::thread::id());
        try {
            m_state->thread = std::thread(&KVThread::threadProc, this);
        } catch (const std::system_error&) {
            std::lock_guard<std::mutex> stateLock(m_state->mutex);
            m_state->running = false;
            return kCreateFailed;
        }
    }
    // The handshake: wait until the body has begun (or has already ended).
    std::unique_lock<std::mutex> lock(m_state->mutex);
    m_state->changed.wait(lock, [this] { return m_state->started || m_state->ended; });
    return kOk;
}

void KVThread::threadProc(KVThread* self)
{
    self->m_state->ownId.store(std::this_thread::get_id());
    self->m_state->threadId.store(currentThreadId());
    const int result = self->run();
    // Thread ids are reused once a thread has ended: forget this one.
    self->m_state->ownId.store(std::thread::id());
    std::lock_guard<std::mutex> lock(self->m_state->mutex);
    self->m_state->running = false;
    self->m_state->ended = true;
    self->m_state->exitCode = result;
    self->m_state->changed.notify_all();
}

void KVThread::notifyStarted()
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    m_state->started = true;
    m_state->changed.notify_all();
}

bool KVThread::onOwnThread() const
{
    return m_state->ownId.load() == std::this_thread::get_id();
}

int KVThread::stop()
{
    if (onOwnThread()) return kCalledFromOwnThread;
    {
        std::unique_lock<std::mutex> lock(m_state->mutex);
        m_state->changed.wait_for(lock, kStopGrace, [this] { return !m_state->running; });
    }
    return join();
}

int KVThread::join()
{
    if (onOwnThread()) return kCalledFromOwnThread;
    bool wasRunning;
    {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        wasRunning = m_state->running;
    }
    std::lock_guard<std::mutex> lock(m_state->threadMutex);
    if (m_state->thread.joinable()) {
        if (m_state->thread.get_id() == std::this_thread::get_id()) return kCalledFromOwnThread;
        m_state->thread.join();
    }
    return wasRunning ? kOk : kNotRunning;
}

bool KVThread::isRunning() const
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    return m_state->running;
}

int KVThread::getExitCode() const
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    return m_state->exitCode;
}

std::uint32_t KVThread::getThreadId() const
{
    return m_state->threadId.load();
}
