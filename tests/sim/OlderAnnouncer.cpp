/*
 * Multicasts older-protocol announcements out of one adapter. open binds the socket and picks the
 * outgoing interface, then announce builds a datagram that sendRaw sends to the announcement group
 * and port.
 */
#include "OlderAnnouncer.h"

namespace sim {

bool OlderAnnouncer::open(const std::string& adapterIp)
{
    if (!m_socket.open(adapterIp, 0) || !m_socket.setMulticastInterface(adapterIp)) {
        m_socket.close();
        return false;
    }
    // The device does not hear its own announcements.
    m_socket.setMulticastLoop(false);
    return true;
}

bool OlderAnnouncer::announce(int commandType, const OlderDeviceInfo& info)
{
    const Bytes datagram = olderAnnouncement(commandType, info);
    // An unknown type builds no bytes, so nothing is sent and the call returns false.
    return !datagram.empty() && sendRaw(datagram);
}

bool OlderAnnouncer::sendRaw(const Bytes& datagram)
{
    return m_socket.sendTo(datagram, kOlderGroup, kOlderAnnouncePort);
}

} // namespace sim
