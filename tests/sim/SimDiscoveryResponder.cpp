#include "SimDiscoveryResponder.h"

#include <chrono>

namespace sim {

namespace {

constexpr int kPollStepMs = 50;

} // namespace

SimDiscoveryResponder::~SimDiscoveryResponder()
{
    stop();
}

bool SimDiscoveryResponder::start(const std::string& adapterIp, const std::vector<SimDeviceSummary>& devices)
{
    stop();
    // Hears the group on its adapter only; answers leave through the adapter.
    if (!m_recv.open("", kSearchRequestPort) || !m_recv.joinGroup(kSearchGroup, adapterIp)
        || !m_send.open(adapterIp, 0) || !m_send.setMulticastInterface(adapterIp)) {
        m_recv.close();
        m_send.close();
        return false;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_adapterIp = adapterIp;
        m_devices = devices;
        m_stop = false;
    }
    m_thread = std::thread([this] { run(); });
    return true;
}

void SimDiscoveryResponder::stop()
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

void SimDiscoveryResponder::setReplyTo(ReplyTo to)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_replyTo = to;
}

void SimDiscoveryResponder::setDevices(const std::vector<SimDeviceSummary>& devices)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_devices = devices;
}

void SimDiscoveryResponder::setSilent(bool silent)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_silent = silent;
}

void SimDiscoveryResponder::pushBeforeNextAnswer(std::vector<Bytes> datagrams)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_before.push_back(std::move(datagrams));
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

int SimDiscoveryResponder::malformedCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_malformed;
}

std::vector<std::string> SimDiscoveryResponder::requestSources() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_sources;
}

bool SimDiscoveryResponder::waitRequests(std::size_t n, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return m_requests.size() >= n; });
}

void SimDiscoveryResponder::run()
{
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_stop)
                return;
        }
        Datagram d;
        if (m_recv.recvFrom(d, kPollStepMs))
            handle(d);
    }
}

void SimDiscoveryResponder::handle(const Datagram& d)
{
    CommandHead head;
    if (readCommandHead(d.bytes.data(), d.bytes.size(), head) != HeadCheck::Ok
        || head.payloadLength < 0
        || static_cast<std::size_t>(head.payloadLength) + kCommandHeadSize != d.bytes.size()) {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_malformed;
        return;
    }
    if (head.commandId != kCmdDiscovery)
        return;   // another role's command

    std::vector<Bytes> out;
    std::string toIp;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_requests.push_back(head);
        m_sources.push_back(d.fromIp);
        m_changed.notify_all();
        if (m_silent)
            return;
        if (!m_before.empty()) {
            out = std::move(m_before.front());
            m_before.pop_front();
        }
        for (const auto& device : m_devices)
            out.push_back(summaryAnswer(kCmdDiscoveryReply, head.sequence, head.sessionId, device));
        toIp = m_replyTo == ReplyTo::Group ? kSearchGroup : d.fromIp;
    }
    for (const auto& datagram : out)
        m_send.sendTo(datagram, toIp, kSearchReplyPort);
}

} // namespace sim
