#pragma once
// ITransfer: the endpoint through which a command leaves the program and a
// reply comes back, over a datagram socket (UDPTransfer) or a stream
// connection (TCPTransfer). A transfer owns one NetSocket, made by `open` and
// destroyed by `close`, and turns the socket's raw results into the library's
// error codes:
//
//   -2   no memory for a transfer or a receive buffer
//   -4   operation on a transfer without socket
//   -202 socket cannot be created        -203 bind failed
//   -204 connect failed or timed out     -206 listen failed
//   -207 accept failed                   -208 accept timed out
//   -210 send failed or sent short       -211 send timed out (SSL mode)
//   -212 receive failed / closed         -213 receive timed out
//   -215 address reuse failed            -217 no factory for the kind
//   -238 untimed receive would block     -402 unusable command head
//
// Operations that only forward to the socket return -4 (or false) without
// one. A transfer has no lock: one thread uses it at a time.

#include <string>

#include "SafePointer.h"

class ByteBuffer;
class ICommandHeadParser;
class InetAddr;
class NetSocket;

// Transfer kinds, the keys of TransferFactoryMap.
inline constexpr int kTransferKindUDP = 1;
inline constexpr int kTransferKindTCP = 2;

class ITransfer
{
public:
    // ipVersion 2 opens IPv6 sockets, any other value IPv4 ones.
    ITransfer(int ipVersion, int kind);
    virtual ~ITransfer();
    ITransfer(const ITransfer&) = delete;
    ITransfer& operator=(const ITransfer&) = delete;

    virtual bool setCommandHeadParser(SafePointer<ICommandHeadParser> parser);
    virtual int open() = 0;
    virtual int close();
    virtual int setReuseAddress(bool on);
    // Binds to a local IP text on any port (null: the wildcard address).
    virtual int bind(const char* localIp);
    virtual int bind(const InetAddr& address);
    virtual bool getLocalAddress(InetAddr& out);
    // Replaces the socket without closing the old one.
    virtual void setSocket(NetSocket* socket);
    virtual NetSocket* getSocket();

    virtual int sendCommand(ByteBuffer& buffer, const InetAddr& destination, int timeoutMs) = 0;
    virtual int send(ByteBuffer& buffer, int unused) = 0;
    virtual int recvCommand(ByteBuffer& buffer, int timeoutMs, InetAddr& from) = 0;
    virtual int recvCommand(ByteBuffer& buffer) = 0;
    virtual int connect(const InetAddr& address, int timeoutMs);
    virtual int connect(const InetAddr& address);
    virtual int listen(int backlog) = 0;
    virtual int accept(ITransfer* peer, int timeoutMs) = 0;
    virtual bool setBroadcast(bool on);
    // Membership of a group on the adapter the socket is bound to.
    virtual bool setMulticast(const InetAddr& group);
    // Address reuse, bind to the wildcard address on the group's port, join.
    virtual bool joinMulticast(const InetAddr& group);
    virtual InetAddr getRemoteAddress() = 0;
    virtual int getIPVersion();
    virtual bool setRecvBufferSize(int bytes);
    virtual bool setSendBufferSize(int bytes);
    virtual void initSSL();
    virtual void stopSSL();
    virtual bool startSSLClient();
    virtual bool startSSLServer(int timeoutMs);

    // Linux multicast (see INetSocket::joinGroupOn): join a group on the
    // adapter with the given address, and choose the adapter that sends.
    virtual bool setMulticastOn(const InetAddr& group, const std::string& localIp);
    virtual bool setMulticastInterface(const std::string& localIp);

    int getKind() const { return m_kind; }
    int getConfiguredIPVersion() const { return m_ipVersion; }

protected:
    // A new socket of this transfer's IP version and the given type,
    // opened; -202 (and no socket) when that fails.
    int openSocket(int socketType);

    NetSocket* m_pobjSocket = nullptr;
    int m_ipVersion;
    int m_kind;
};
