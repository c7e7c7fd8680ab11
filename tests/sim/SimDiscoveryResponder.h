#pragma once
// Role of a simulated device of the command protocol: multicast discovery.
//
// It joins group 234.5.6.7 on port 31001 on one adapter and answers every
// discovery request (command 30539) with one search answer per device it
// holds (a DeviceSummaryInfo each, the request's sequence and session),
// sent to port 31002 of the group or straight to the requester's address.
// Every datagram is read with the simulator's own head reader. Tests queue
// extra datagrams to go out before the next answers (garbage, foreign
// messages), change the devices while it runs, or silence it.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "SimDeviceSummary.h"
#include "SimSocket.h"

namespace sim {

class SimDiscoveryResponder
{
public:
    enum class ReplyTo { Group, Sender };

    SimDiscoveryResponder() = default;
    ~SimDiscoveryResponder();
    SimDiscoveryResponder(const SimDiscoveryResponder&) = delete;
    SimDiscoveryResponder& operator=(const SimDiscoveryResponder&) = delete;

    // Opens its sockets on the adapter with address `adapterIp` and starts
    // answering. The sockets belong to the network namespace of the calling
    // thread.
    bool start(const std::string& adapterIp, const std::vector<SimDeviceSummary>& devices);
    void stop();

    void setReplyTo(ReplyTo to);
    void setDevices(const std::vector<SimDeviceSummary>& devices);
    void setSilent(bool silent);
    // Datagrams sent (to the same destination) before the answers of the
    // next request, in order.
    void pushBeforeNextAnswer(std::vector<Bytes> datagrams);

    // Discovery requests read so far, with their heads.
    std::vector<CommandHead> requests() const;
    std::size_t requestCount() const;
    // Datagrams on port 31001 that were not a well-formed message.
    int malformedCount() const;
    // The source addresses of the requests, in order.
    std::vector<std::string> requestSources() const;
    // Waits until at least `n` requests were read; false after `timeoutMs`.
    bool waitRequests(std::size_t n, int timeoutMs) const;

private:
    void run();
    void handle(const Datagram& d);

    UdpSocket m_recv;
    UdpSocket m_send;
    std::string m_adapterIp;
    std::thread m_thread;
    bool m_stop = false;

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::vector<SimDeviceSummary> m_devices;
    ReplyTo m_replyTo = ReplyTo::Group;
    bool m_silent = false;
    std::deque<std::vector<Bytes>> m_before;
    std::vector<CommandHead> m_requests;
    std::vector<std::string> m_sources;
    int m_malformed = 0;
};

} // namespace sim
