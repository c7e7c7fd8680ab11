#pragma once
// Role of a simulated older device: announcing itself. It multicasts the
// older protocol's announcements (types 16, 20 and 23) to 234.5.6.7 port
// 30003 out of one adapter, and can send any other bytes there too so that
// tests can put malformed announcements among good ones.

#include <string>

#include "OlderMessages.h"
#include "SimSocket.h"

namespace sim {

class OlderAnnouncer
{
public:
    // A socket on the adapter with address `adapterIp` (any port) that sends
    // group traffic out of that adapter.
    bool open(const std::string& adapterIp);
    void close() { m_socket.close(); }

    // One announcement of type 16, 20 or 23; false for another type or when
    // it was not sent.
    bool announce(int commandType, const OlderDeviceInfo& info);
    // Any bytes to the announcement group and port.
    bool sendRaw(const Bytes& datagram);

private:
    UdpSocket m_socket;
};

} // namespace sim
