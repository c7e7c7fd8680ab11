/*
 * Discovery role built on SimMulticastResponder. start gives the base class the discovery port and
 * group plus an init callback that stores the adapter and devices under the lock, and the base
 * thread then calls handle for each datagram. handle records each discovery request, wakes
 * waiters, and sends the oldest queued batch followed by one summary answer per device.
 */
#include "SimDiscoveryResponder.h"

namespace sim {

SimDiscoveryResponder::~SimDiscoveryResponder()
{
    stop();
}

bool SimDiscoveryResponder::start(const std::string& adapterIp, const std::vector<SimDeviceSummary>& devices)
{
    // init runs under m_mutex before the receiving thread starts, so handle sees the device list
    // fully set.
    return startListening("", kSearchRequestPort, kSearchGroup, adapterIp, [&] {
        m_adapterIp = adapterIp;
        m_devices = devices;
    });
}

void SimDiscoveryResponder::setDevices(const std::vector<SimDeviceSummary>& devices)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_devices = devices;
}

void SimDiscoveryResponder::pushBeforeNextAnswer(std::vector<Bytes> datagrams)
{
    queueDatagrams(std::move(datagrams));
}

std::vector<CommandHead> SimDiscoveryResponder::requests() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

std::size_t SimDiscoveryResponder::requestCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests.size();
}

std::vector<std::string> SimDiscoveryResponder::requestSources() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_sources;
}

bool SimDiscoveryResponder::waitRequests(std::size_t n, int timeoutMs) const
{
    return waitUntil(timeoutMs, [&] { return m_requests.size() >= n; });
}

void SimDiscoveryResponder::handle(const Datagram& d)
{
    CommandHead head;
    std::string body;
    if (!readCommandMessage(d.bytes, head, body)) {
        countMalformed();
        return;
    }
    // Well-formed messages with another command are neither recorded nor counted as malformed.
    if (head.commandId != kCmdDiscovery)
        return;   // another role's command

    std::vector<Bytes> out;
    std::string toIp;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_requests.push_back(head);
        m_sources.push_back(d.fromIp);
        m_changed.notify_all();
        // A silent responder still records the request and wakes waiters, but sends nothing and
        // keeps the queued batches for a later request.
        if (m_silent)
            return;
        out = takeQueuedLocked();
        for (const auto& device : m_devices)
            out.push_back(summaryAnswer(kCmdDiscoveryReply, head.sequence, head.sessionId, device));
        // The destination is chosen under the lock; the sends happen after it is released, so
        // tests' accessors are not held up by the socket.
        toIp = m_replyTo == ReplyTo::Group ? kSearchGroup : d.fromIp;
    }
    sendAll(out, toIp, kSearchReplyPort);
}

} // namespace sim
