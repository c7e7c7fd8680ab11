/*
 * Shared base of the simulated multicast roles. startListening opens a receiver joined to the
 * group and a sender on the same adapter, then starts a thread whose run loop reads one datagram
 * at a time and calls the role's handle. stop sets m_stop under the lock, joins the thread and
 * closes both sockets; the thread sees m_stop within one poll step. State that tests read or
 * change is guarded by m_mutex, and m_changed wakes waitUntil.
 */
#include "SimMulticastResponder.h"

#include <chrono>

namespace sim {

namespace {

constexpr int kPollStepMs = 50;

} // namespace

SimMulticastResponder::~SimMulticastResponder()
{
    stop();
}

bool SimMulticastResponder::startListening(const std::string& bindIp, std::uint16_t port, const std::string& group,
                                           const std::string& adapterIp, const std::function<void()>& init)
{
    // Starting again first stops any running thread and closes the old sockets.
    stop();
    // Hears the group on its adapter only; answers leave through the adapter.
    if (!m_recv.open(bindIp, port) || !m_recv.joinGroup(group, adapterIp) || !m_send.open(adapterIp, 0)
        || !m_send.setMulticastInterface(adapterIp)) {
        m_recv.close();
        m_send.close();
        return false;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // init runs while m_stop is still set and before the thread exists, so the role's state is
        // in place before the first datagram is handled.
        init();
        m_stop = false;
    }
    m_thread = std::thread([this] { run(); });
    return true;
}

void SimMulticastResponder::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    if (m_thread.joinable())
        m_thread.join();
    m_recv.close();
    m_send.close();
}

void SimMulticastResponder::setReplyTo(ReplyTo to)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_replyTo = to;
}

void SimMulticastResponder::setSilent(bool silent)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_silent = silent;
}

int SimMulticastResponder::malformedCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_malformed;
}

void SimMulticastResponder::countMalformed()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_malformed;
    m_changed.notify_all();
}

void SimMulticastResponder::queueDatagrams(std::vector<Bytes> datagrams)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_queued.push_back(std::move(datagrams));
}

std::vector<Bytes> SimMulticastResponder::takeQueuedLocked()
{
    std::vector<Bytes> out;
    // Each call hands out at most one batch, oldest first, so each batch goes out ahead of one
    // request's answers.
    if (!m_queued.empty()) {
        out = std::move(m_queued.front());
        m_queued.pop_front();
    }
    return out;
}

bool SimMulticastResponder::waitUntil(int timeoutMs, const std::function<bool()>& done) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // The predicate is checked under the lock before waiting and on each wake-up, so a condition
    // that already holds returns true at once.
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), done);
}

void SimMulticastResponder::sendAll(const std::vector<Bytes>& datagrams, const std::string& ip, std::uint16_t port)
{
    for (const auto& datagram : datagrams)
        m_send.sendTo(datagram, ip, port);
}

void SimMulticastResponder::run()
{
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_stop)
                return;
        }
        Datagram d;
        // The receive waits at most kPollStepMs, which bounds how long stop waits for the join.
        if (m_recv.recvFrom(d, kPollStepMs))
            handle(d);
    }
}

} // namespace sim
