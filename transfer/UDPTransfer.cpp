/*
 * Sends and receives single datagrams through the socket that open creates. A timed receive fills
 * a buffer sized to kMaxDatagram and records the sender both in `from` and in the heap-held
 * address that getRemoteAddress returns. The untimed receive, send, listen and accept do nothing
 * and report 0. The broadcast and multicast setters forward to the socket and give false when none
 * is open.
 */
#include "UDPTransfer.h"

#include "ByteBuffer.h"
#include "InetAddrAccess.h"
#include "NetSocket.h"

UDPTransfer::UDPTransfer(int ipVersion)
    : ITransfer(ipVersion, kTransferKindUDP), m_remoteAddress(std::make_unique<InetAddr>())
{
}

UDPTransfer::~UDPTransfer() = default;

int UDPTransfer::open()
{
    return openSocket(2);
}

int UDPTransfer::sendCommand(ByteBuffer& buffer, const InetAddr& destination, int /*timeoutMs*/)
{
    if (m_pobjSocket == nullptr)
        return -4;
    // Any non-negative count from sendTo gives 0; the time-out is not used.
    int sent = m_pobjSocket->sendTo(buffer.data(), static_cast<int>(buffer.length()), destination);
    return sent < 0 ? -210 : 0;
}

int UDPTransfer::send(ByteBuffer& /*buffer*/, int /*unused*/)
{
    return 0;
}

int UDPTransfer::recvCommand(ByteBuffer& buffer, int timeoutMs, InetAddr& from)
{
    if (m_pobjSocket == nullptr)
        return -4;
    if (!buffer.allocate(kMaxDatagram))
        return -2;
    InetAddr sender;
    int received = m_pobjSocket->recvFrom(buffer.data(), kMaxDatagram, sender, timeoutMs);
    // recvFrom's -2 becomes -213 and any other non-positive result becomes -212; in both cases
    // `from` and the remembered sender stay unchanged.
    if (received == -2)
        return -213;
    if (received <= 0)
        return -212;
    buffer.setLength(static_cast<std::uint32_t>(received));
    from = sender;
    *m_remoteAddress = sender;
    return 0;
}

int UDPTransfer::recvCommand(ByteBuffer& /*buffer*/)
{
    return 0;
}

int UDPTransfer::connect(const InetAddr& address, int /*timeoutMs*/)
{
    if (m_pobjSocket == nullptr)
        return -4;
    return m_pobjSocket->connectTo(address) ? 0 : -204;
}

int UDPTransfer::listen(int /*backlog*/)
{
    return 0;
}

int UDPTransfer::accept(ITransfer* /*peer*/, int /*timeoutMs*/)
{
    return 0;
}

bool UDPTransfer::setBroadcast(bool on)
{
    return m_pobjSocket != nullptr && m_pobjSocket->setBroadcast(on);
}

bool UDPTransfer::setMulticast(const InetAddr& group)
{
    return m_pobjSocket != nullptr && m_pobjSocket->joinGroup(group);
}

bool UDPTransfer::joinMulticast(const InetAddr& group)
{
    return m_pobjSocket != nullptr && m_pobjSocket->bindAndJoin(group);
}

bool UDPTransfer::setMulticastOn(const InetAddr& group, const std::string& localIp)
{
    return m_pobjSocket != nullptr && m_pobjSocket->joinGroupOn(group, localIp);
}

bool UDPTransfer::setMulticastInterface(const std::string& localIp)
{
    return m_pobjSocket != nullptr && m_pobjSocket->setMulticastInterface(localIp);
}

InetAddr UDPTransfer::getRemoteAddress()
{
    return *m_remoteAddress;
}
