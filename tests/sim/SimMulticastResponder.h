#pragma once
// Common ground of the simulated devices' multicast roles: one receiving
// socket that joined a group on one adapter, one sending socket on the same
// adapter, and one thread that reads datagrams and hands each to the role.
//
// The role class decides what a datagram means and what to send back; this
// class keeps the sockets, the thread, the lock and condition that tests wait
// on, and the settings every role shares (where answers go, silence, queued
// datagrams, the count of malformed datagrams).
//
// A role's destructor calls stop() itself, so that the thread is joined
// before the role's own members go away.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "SimSocket.h"

namespace sim {

class SimMulticastResponder
{
public:
    enum class ReplyTo { Group, Sender };

    virtual ~SimMulticastResponder();
    SimMulticastResponder(const SimMulticastResponder&) = delete;
    SimMulticastResponder& operator=(const SimMulticastResponder&) = delete;

    // Joins the thread and closes both sockets.
    void stop();

    void setReplyTo(ReplyTo to);
    void setSilent(bool silent);
    // Datagrams on the listening port that were not a well-formed message.
    int malformedCount() const;

protected:
    explicit SimMulticastResponder(ReplyTo replyTo) : m_replyTo(replyTo) {}

    // Binds the receiver to (bindIp, port), joins `group` on the adapter with
    // address `adapterIp` and opens the sender on that adapter; then runs
    // `init` under the lock and starts the thread. False, with both sockets
    // closed, when a socket cannot be set up. The sockets belong to the
    // network namespace of the calling thread.
    bool startListening(const std::string& bindIp, std::uint16_t port, const std::string& group,
                        const std::string& adapterIp, const std::function<void()>& init);

    // Called on the thread for every datagram read.
    virtual void handle(const Datagram& d) = 0;

    // Counts one malformed datagram and wakes the waiters.
    void countMalformed();
    // Adds a batch of datagrams to the queue.
    void queueDatagrams(std::vector<Bytes> datagrams);
    // The oldest queued batch (empty when none); the caller holds m_mutex.
    std::vector<Bytes> takeQueuedLocked();
    bool hasQueuedLocked() const { return !m_queued.empty(); }
    // Waits until `done()` holds (checked under the lock); false after
    // `timeoutMs`.
    bool waitUntil(int timeoutMs, const std::function<bool()>& done) const;
    // Sends every datagram to ip:port from the adapter.
    void sendAll(const std::vector<Bytes>& datagrams, const std::string& ip, std::uint16_t port);

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    ReplyTo m_replyTo;
    bool m_silent = false;

private:
    void run();

    UdpSocket m_recv;
    UdpSocket m_send;
    std::thread m_thread;
    bool m_stop = false;
    std::deque<std::vector<Bytes>> m_queued;
    int m_malformed = 0;
};

} // namespace sim
