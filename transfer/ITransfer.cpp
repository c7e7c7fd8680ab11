/*
 * Shared base of the transfers: holds one heap NetSocket in m_pobjSocket with the configured IP
 * version and kind, and turns the socket's bool results into result codes. Every socket-based call
 * returns -4 while no socket is held, and failures map to -202 open, -203 bind, -204 connect and
 * -215 address reuse. Broadcast, multicast, head parsers and SSL default to refusing or doing
 * nothing, so a subclass that supports them overrides these methods. A socket comes from
 * openSocket or setSocket and is deleted by close, the next openSocket or the destructor.
 */
#include "ITransfer.h"

#include "CommandHead.h"
#include "InetAddrAccess.h"
#include "NetSocket.h"

ITransfer::ITransfer(int ipVersion, int kind) : m_ipVersion(ipVersion), m_kind(kind)
{
}

ITransfer::~ITransfer()
{
    delete m_pobjSocket;
    m_pobjSocket = nullptr;
}

int ITransfer::openSocket(int socketType)
{
    // Version 2 opens IPv6 and any other value IPv4. A socket already held is deleted first.
    delete m_pobjSocket;
    m_pobjSocket = new NetSocket(m_ipVersion == 2 ? 2 : 1, socketType);
    if (!m_pobjSocket->open()) {
        // If open fails, the transfer is left with no socket, so later calls give -4.
        delete m_pobjSocket;
        m_pobjSocket = nullptr;
        return -202;
    }
    return 0;
}

bool ITransfer::setCommandHeadParser(SafePointer<ICommandHeadParser> /*parser*/)
{
    // Refused by default; TCPTransfer accepts a parser, as the tests show.
    return false;
}

int ITransfer::close()
{
    if (m_pobjSocket != nullptr) {
        // Closes before deleting; reports 0 even when there was no socket.
        m_pobjSocket->close();
        delete m_pobjSocket;
        m_pobjSocket = nullptr;
    }
    return 0;
}

int ITransfer::setReuseAddress(bool on)
{
    if (m_pobjSocket == nullptr)
        return -4;
    return m_pobjSocket->setReuseAddress(on) ? 0 : -215;
}

int ITransfer::bind(const char* localIp)
{
    if (m_pobjSocket == nullptr)
        return -4;
    return m_pobjSocket->bindTo(localIp) ? 0 : -203;
}

int ITransfer::bind(const InetAddr& address)
{
    if (m_pobjSocket == nullptr)
        return -4;
    return m_pobjSocket->bindTo(address) ? 0 : -203;
}

bool ITransfer::getLocalAddress(InetAddr& out)
{
    return m_pobjSocket != nullptr && m_pobjSocket->getLocalAddress(out);
}

void ITransfer::setSocket(NetSocket* socket)
{
    // Takes ownership of `socket`: close or the destructor deletes it.
    m_pobjSocket = socket;
}

NetSocket* ITransfer::getSocket()
{
    return m_pobjSocket;
}

int ITransfer::connect(const InetAddr& address, int timeoutMs)
{
    if (m_pobjSocket == nullptr)
        return -4;
    return m_pobjSocket->connectTo(address, timeoutMs) ? 0 : -204;
}

int ITransfer::connect(const InetAddr& address)
{
    if (m_pobjSocket == nullptr)
        return -4;
    return m_pobjSocket->connectTo(address) ? 0 : -204;
}

bool ITransfer::setBroadcast(bool /*on*/)
{
    return false;
}

bool ITransfer::setMulticast(const InetAddr& /*group*/)
{
    return false;
}

bool ITransfer::joinMulticast(const InetAddr& /*group*/)
{
    return false;
}

bool ITransfer::setMulticastOn(const InetAddr& /*group*/, const std::string& /*localIp*/)
{
    return false;
}

bool ITransfer::setMulticastInterface(const std::string& /*localIp*/)
{
    return false;
}

int ITransfer::getIPVersion()
{
    // Read from the socket, not from m_ipVersion, so a transfer without a socket reports 1 even
    // when made for version 2.
    if (m_pobjSocket != nullptr && m_pobjSocket->getIPVersion() == 2)
        return 2;
    return 1;
}

bool ITransfer::setRecvBufferSize(int bytes)
{
    return m_pobjSocket != nullptr && m_pobjSocket->setRecvBufferSize(bytes);
}

bool ITransfer::setSendBufferSize(int bytes)
{
    return m_pobjSocket != nullptr && m_pobjSocket->setSendBufferSize(bytes);
}

void ITransfer::initSSL()
{
}

void ITransfer::stopSSL()
{
}

bool ITransfer::startSSLClient()
{
    return false;
}

bool ITransfer::startSSLServer(int /*timeoutMs*/)
{
    return false;
}
