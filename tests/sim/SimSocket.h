#pragma once
// UDP sockets of the simulated devices, straight on POSIX sockets.
//
// IPv4 or IPv6, as the bound address says ("::" is the IPv6 wildcard, an
// empty text the IPv4 one).
//
// Multicast as on Linux it must be done: a receiver binds the wildcard address
// on the port, joins the group on its adapter and turns IP_MULTICAST_ALL off
// (so it hears the group only on the adapters it joined); a sender picks its
// adapter with IP_MULTICAST_IF.

#include <cstdint>
#include <string>

#include "SimWire.h"

namespace sim {

struct Datagram
{
    Bytes bytes;
    std::string fromIp;
    std::uint16_t fromPort = 0;
};

class UdpSocket
{
public:
    UdpSocket() = default;
    ~UdpSocket();
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;
    UdpSocket(UdpSocket&& other) noexcept;
    UdpSocket& operator=(UdpSocket&& other) noexcept;

    // A socket bound to (bindIp, port); an empty bindIp is the wildcard
    // address. SO_REUSEADDR is on. False and closed on any failure.
    bool open(const std::string& bindIp, std::uint16_t port);
    // Joins `group` on the adapter with address `adapterIp`; IP_MULTICAST_ALL off.
    bool joinGroup(const std::string& group, const std::string& adapterIp);
    // Sends group traffic out of the adapter with address `adapterIp`.
    bool setMulticastInterface(const std::string& adapterIp);
    bool setMulticastLoop(bool on);

    // One datagram; false when it was not sent whole.
    bool sendTo(const Bytes& bytes, const std::string& ip, std::uint16_t port);
    // Waits up to timeoutMs for one datagram (at most 65535 bytes).
    bool recvFrom(Datagram& out, int timeoutMs);

    void close();
    int fd() const { return m_fd; }
    bool isOpen() const { return m_fd >= 0; }
    std::uint16_t localPort() const;

private:
    int m_fd = -1;
    int m_family = 0;
};

} // namespace sim
