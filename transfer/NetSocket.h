#pragma once
// NetSocket: the one socket class through which the device library reaches
// the network (see INetSocket for the operations).
//
// Error latch: when a system call fails on a stream socket with an error
// that is not one of the ignored codes (see sockplat::isIgnoredError), the
// code is kept in lastError and every later operation that would call the
// system fails at once, until the socket is opened again. Datagram sockets
// never latch.
//
// A socket belongs to one thread at a time; it has no lock of its own.

#include <cstdint>
#include <string>

#include "INetSocket.h"

struct ssl_st;

namespace sockplat
{
class AddressList;
}

class NetSocket : public INetSocket
{
public:
    // ipVersion 2 makes an IPv6 socket, any other value an IPv4 one;
    // socketType 1 is a stream (TCP), 2 a datagram (UDP).
    NetSocket(int ipVersion, int socketType);
    ~NetSocket() override;
    NetSocket(const NetSocket&) = delete;
    NetSocket& operator=(const NetSocket&) = delete;

    bool open() override;
    bool close() override;
    int getHandle() const override { return m_handle; }
    void setHandle(int handle) override { m_handle = handle; }
    InetAddr getAddress() const override;

    bool bindTo(const char* host, int port) override;
    bool bindTo(const char* ip) override;
    bool bindTo(const InetAddr& address) override;

    int sendTo(const void* data, int length, const char* host, int port, int chunkSize) override;
    int sendTo(const void* data, int length, const char* host, int port) override;
    int sendTo(const void* data, int length, const InetAddr& to, int chunkSize) override;
    int sendTo(const void* data, int length, const InetAddr& to) override;

    int waitReadable(int timeoutMs) override;
    int waitWritable(int timeoutMs) override;

    int recvFrom(void* buffer, int size, InetAddr& from, int timeoutMs) override;
    int recvFrom(void* buffer, int size, InetAddr& from) override;
    int recvFrom(void* buffer, int size, char* ipText, int& port) override;

    bool connectTo(const char* host, int port, int timeoutMs) override;
    bool connectTo(const char* host, int port) override;
    bool connectTo(const InetAddr& address, int timeoutMs) override;
    bool connectTo(const InetAddr& address) override;

    bool listenOn(int backlog) override;
    int acceptInto(NetSocket& client, int timeoutMs) override;
    int acceptNew(NetSocket*& client, int timeoutMs) override;

    int sendData(const void* data, int length, int timeoutMs) override;
    int sendData(const void* data, int length) override;
    int sendNonBlocking(const void* data, int length, bool all) override;
    int recvData(void* buffer, int size) override;
    int recvData(void* buffer, int size, int timeoutMs, bool noWait) override;

    bool getLocalAddress(InetAddr& out) override;

    int sendAll(const void* data, int length) override;
    int recvAll(void* buffer, int length) override;

    bool setRecvBufferSize(int bytes) override;
    bool getRecvBufferSize(int& bytes) override;
    bool setSendBufferSize(int bytes) override;
    bool getSendBufferSize(int& bytes) override;
    bool setReuseAddress(bool on) override;
    bool setBroadcast(bool on) override;

    bool joinGroup(const InetAddr& group) override;
    bool bindAndJoin(const InetAddr& group) override;

    bool setNonBlocking(bool on) override;
    bool setNoDelay() override;
    bool checkError() override;
    int getIPVersion() const override { return m_ipVersion; }

    SSLCtxManager* prepareSSL() override;
    void closeSSL() override;
    bool connectSSL() override;
    bool acceptSSL(int timeoutMs) override;

    bool joinGroupOn(const InetAddr& group, const std::string& localIp) override;
    bool setMulticastInterface(const std::string& localIp) override;

    // State, for the transfers and for tests.
    int getSocketType() const { return m_socketType; }
    int getFamily() const { return m_family; }
    int getLastError() const { return m_lastError; }
    bool isSSLActive() const { return m_sslActive != 0; }
    int getSendBufferSizeField() const { return m_sendBufferSize; }
    int getSendTimeoutField() const { return m_sendTimeout; }
    // True when the SSL connection resumed a cached session.
    bool isSSLSessionReused() const;

    // SSL reads and writes (used by recvData / sendData in SSL mode): at most
    // 1024 bytes per attempt; t / 100 + 2 attempts for t > 0, else 30, each
    // waiting up to 100 ms for the connection to become ready.
    // Bytes, 0 when every attempt had to wait, -1 on error.
    int sslRead(void* buffer, int size, int timeoutMs);
    int sslWrite(const void* data, int size, int timeoutMs);
    // Writes everything: the length, -1 on error, -2 when a write timed out.
    int sslWriteAll(const void* data, int length, int timeoutMs);
    // One SSL read of at most 1024 bytes: bytes, -3 when it would block,
    // -1 on error or when the peer closed.
    int sslReadOnce(void* buffer, int size);

private:
    struct PeerAddress
    {
        std::string ip;
        int port = 0;
        int ipVersion = 0;
    };

    // Reads errno; latches it on a stream socket unless it is ignored.
    void reportSocketError();
    void reportSocketError(int code);
    bool latched() const { return m_lastError != 0; }
    // Open and not latched: system calls may be made.
    bool usable() const { return !latched() && m_handle >= 0; }
    // Passes `ok` through; a failure reports errno first.
    bool succeeded(bool ok);
    // An integer socket option on a usable socket; failures are reported.
    bool setOption(int level, int name, int value);
    bool getOption(int level, int name, int& value);
    // waitReadable / waitWritable: poll for `events` on a usable socket.
    int waitFor(short events, int timeoutMs);
    // Resolves host:port for this socket's family and kind.
    bool resolve(sockplat::AddressList& list, const char* host, int port, bool numericOnly, bool passive) const;
    // Where a datagram goes: a numeric address, or the wildcard address for
    // a null or empty host.
    bool resolveDestination(sockplat::AddressList& list, const char* host, int port) const;
    // Binds an IPv4 address (s_addr, network order) and port.
    bool bindIPv4(std::uint32_t address, int port);
    // Keeps the stream socket's send buffer size (-1 when unknown).
    void cacheSendBufferSize();
    void rememberPeer(const char* host, int port);
    // One recv: bytes, -1 when the peer closed or on error, `wouldBlock`
    // when nothing was there to read.
    int recvOnce(void* buffer, int size, int wouldBlock);
    // Ends an SSL handshake: keeps `ssl` when it succeeded, else frees it and
    // leaves the socket blocking.
    bool adoptSSL(ssl_st* ssl, bool handshook);
    bool bindResolved(const char* host, int port, bool numericOnly);
    int acceptHandle(int timeoutMs, int& handle, PeerAddress& peer);
    void adoptAccepted(int handle, int family, const PeerAddress& peer);
    int rawRecvFrom(void* buffer, int size, std::string& ip, int& port);

    int m_handle = -1;
    PeerAddress m_address;
    int m_ipVersion;
    int m_family;
    int m_socketType;
    int m_lastError = 0;
    int m_sslActive = 0;
    ssl_st* m_ssl = nullptr;
    int m_sendBufferSize = -1;
    int m_sendTimeout = 0;
};
