#include "OlderConfigResponder.h"

#include <chrono>

namespace sim {

OlderConfigResponder::~OlderConfigResponder()
{
    stop();
}

bool OlderConfigResponder::start(const std::string& adapterIp, const OlderDeviceInfo& info)
{
    stop();
    const bool v6 = adapterIp.find(':') != std::string::npos;
    m_group = v6 ? kOlderGroupIPv6 : kOlderGroup;
    if (!m_recv.open(v6 ? "::" : "", kOlderConfigurePort) || !m_recv.joinGroup(m_group, adapterIp)
        || !m_send.open(adapterIp, 0) || !m_send.setMulticastInterface(adapterIp)) {
        m_recv.close();
        m_send.close();
        return false;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_info = info;
        m_stop = false;
    }
    m_thread = std::thread([this] { run(); });
    return true;
}

void OlderConfigResponder::stop()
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

void OlderConfigResponder::setReplyTo(ReplyTo to)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_replyTo = to;
}

void OlderConfigResponder::setAnswer(std::int32_t succeedFlag, std::int32_t errorNo)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_succeedFlag = succeedFlag;
    m_errorNo = errorNo;
}

void OlderConfigResponder::setSilent(bool silent)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_silent = silent;
}

void OlderConfigResponder::pushScript(std::vector<Bytes> datagrams)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_scripts.push_back(std::move(datagrams));
}

std::vector<OlderConfigureRequest> OlderConfigResponder::received() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_received;
}

int OlderConfigResponder::malformedCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_malformed;
}

bool OlderConfigResponder::waitReceived(std::size_t n, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                              [&] { return m_received.size() >= n; });
}

OlderDeviceInfo OlderConfigResponder::info() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_info;
}

void OlderConfigResponder::run()
{
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_stop)
                return;
        }
        Datagram d;
        if (m_recv.recvFrom(d, 50))
            handle(d);
    }
}

void OlderConfigResponder::handle(const Datagram& d)
{
    OlderConfigureRequest request;
    std::string why;
    std::vector<Bytes> answer;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!parseOlderConfigure(d.bytes, request, why)) {
            ++m_malformed;
            m_changed.notify_all();
            return;
        }
        m_received.push_back(request);
        m_changed.notify_all();
        if (!m_scripts.empty()) {
            answer = std::move(m_scripts.front());
            m_scripts.pop_front();
        } else if (!m_silent && request.paramDeviceId == m_info.deviceId
                   && request.configType == 12) {
            if (m_succeedFlag == 0) {
                m_info.ip = request.ip;
                m_info.subnetMask = request.subnetMask;
                m_info.gateway = request.gateway;
                m_info.primaryDns = request.primaryDns;
                m_info.spareDns = request.spareDns;
            }
            answer.push_back(olderResponse(401, m_succeedFlag, m_errorNo));
        }
    }
    reply(answer, d);
}

void OlderConfigResponder::reply(const std::vector<Bytes>& datagrams, const Datagram& to)
{
    ReplyTo where;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        where = m_replyTo;
    }
    for (const auto& datagram : datagrams) {
        if (where == ReplyTo::Group)
            m_send.sendTo(datagram, m_group, kOlderResponsePort);
        else
            m_send.sendTo(datagram, to.fromIp, to.fromPort);
    }
}

} // namespace sim
