/*
 * Plays the configure side of an older device on top of the multicast responder base. start picks
 * the group for the adapter's address family. handle parses each datagram it is given, records the
 * command under the shared mutex and chooses the answer. A queued script comes before the built-in
 * answer, and sending happens only after the lock is released.
 */
#include "OlderConfigResponder.h"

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
    return startListening(v6 ? "::" : "", kOlderConfigurePort, m_group, adapterIp, [&] { m_info = info; });
}

void OlderConfigResponder::setAnswer(std::int32_t succeedFlag, std::int32_t errorNo)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_succeedFlag = succeedFlag;
    m_errorNo = errorNo;
}

void OlderConfigResponder::pushScript(std::vector<Bytes> datagrams)
{
    queueDatagrams(std::move(datagrams));
}

std::vector<OlderConfigureRequest> OlderConfigResponder::received() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_received;
}

bool OlderConfigResponder::waitReceived(std::size_t n, int timeoutMs) const
{
    return waitUntil(timeoutMs, [&] { return m_received.size() >= n; });
}

OlderDeviceInfo OlderConfigResponder::info() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_info;
}

void OlderConfigResponder::handle(const Datagram& d)
{
    OlderConfigureRequest request;
    std::string why;
    if (!parseOlderConfigure(d.bytes, request, why)) {
        countMalformed();
        return;
    }
    std::vector<Bytes> answer;
    ReplyTo where;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_received.push_back(request);
        m_changed.notify_all();
        // A script is used up by whichever command comes next, for this device or not, and
        // replaces the computed answer.
        if (hasQueuedLocked()) {
            answer = takeQueuedLocked();
        } else if (!m_silent && request.paramDeviceId == m_info.deviceId
                   && request.configType == 12) {
            // Only a SucceedFlag of 0 copies the new settings. A refusal still sends its response
            // but keeps the old values.
            if (m_succeedFlag == 0) {
                m_info.ip = request.ip;
                m_info.subnetMask = request.subnetMask;
                m_info.gateway = request.gateway;
                m_info.primaryDns = request.primaryDns;
                m_info.spareDns = request.spareDns;
            }
            answer.push_back(olderResponse(401, m_succeedFlag, m_errorNo));
        }
        where = m_replyTo;
    }
    // The reply address is copied under the lock so that sending needs no lock.
    if (where == ReplyTo::Group)
        sendAll(answer, m_group, kOlderResponsePort);
    else
        sendAll(answer, d.fromIp, d.fromPort);
}

} // namespace sim
