#pragma once
// UDPTransfer: a datagram endpoint. One receive yields one datagram of at
// most 5600 bytes; larger ones are reported as receive errors, never cut.

#include <memory>

#include "ITransfer.h"

class UDPTransfer : public ITransfer
{
public:
    // Largest datagram a receive accepts.
    static constexpr int kMaxDatagram = 5600;

    explicit UDPTransfer(int ipVersion);
    ~UDPTransfer() override;

    int open() override;
    int sendCommand(ByteBuffer& buffer, const InetAddr& destination, int timeoutMs) override;
    // Sends nothing; returns 0.
    int send(ByteBuffer& buffer, int unused) override;
    int recvCommand(ByteBuffer& buffer, int timeoutMs, InetAddr& from) override;
    // Receives nothing; returns 0.
    int recvCommand(ByteBuffer& buffer) override;
    using ITransfer::connect;
    // Connects the datagram socket (the time-out is not used).
    int connect(const InetAddr& address, int timeoutMs) override;
    int listen(int backlog) override;
    int accept(ITransfer* peer, int timeoutMs) override;
    bool setBroadcast(bool on) override;
    bool setMulticast(const InetAddr& group) override;
    bool joinMulticast(const InetAddr& group) override;
    bool setMulticastOn(const InetAddr& group, const std::string& localIp) override;
    bool setMulticastInterface(const std::string& localIp) override;
    // The sender of the last datagram received.
    InetAddr getRemoteAddress() override;

private:
    std::unique_ptr<InetAddr> m_remoteAddress;
};
