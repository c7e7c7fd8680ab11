#pragma once
// The socket interface of the device library: one TCP or UDP socket, IPv4 or
// IPv6, with binding, connecting with a time-out, listening and accepting,
// stream and datagram transfer with time-outs, options, multicast membership
// and an optional SSL mode.
//
// Results: bool, or an int where 0 or more is a count and -1 is an error,
// -2 a time-out and -3 "would block". Time-outs are in milliseconds; a
// negative one waits without limit.

#include <string>

class InetAddr;
class NetSocket;
class SSLCtxManager;

// Size of the IP text buffer of the raw recvFrom (enough for any IPv6 text).
inline constexpr int kIpTextSize = 49;

class INetSocket
{
public:
    virtual ~INetSocket() = default;

    virtual bool open() = 0;
    virtual bool close() = 0;
    virtual int getHandle() const = 0;
    virtual void setHandle(int handle) = 0;
    // The peer address stored by the last successful connect or accept.
    virtual InetAddr getAddress() const = 0;

    // Binds to the first address that (host, port) resolves to (names allowed).
    virtual bool bindTo(const char* host, int port) = 0;
    // Binds to an IP text with port 0; null binds to the wildcard address.
    virtual bool bindTo(const char* ip) = 0;
    virtual bool bindTo(const InetAddr& address) = 0;

    // Datagrams. The chunked forms send the data in pieces of at most
    // `chunkSize` bytes and return the total; the plain forms send one
    // datagram. Hosts are numeric; an empty or null host is the wildcard.
    virtual int sendTo(const void* data, int length, const char* host, int port, int chunkSize) = 0;
    virtual int sendTo(const void* data, int length, const char* host, int port) = 0;
    virtual int sendTo(const void* data, int length, const InetAddr& to, int chunkSize) = 0;
    virtual int sendTo(const void* data, int length, const InetAddr& to) = 0;

    virtual int waitReadable(int timeoutMs) = 0;
    virtual int waitWritable(int timeoutMs) = 0;

    // One datagram. An empty datagram, and one larger than `size`, give -1.
    virtual int recvFrom(void* buffer, int size, InetAddr& from, int timeoutMs) = 0;
    virtual int recvFrom(void* buffer, int size, InetAddr& from) = 0;
    // `ipText` must hold kIpTextSize bytes.
    virtual int recvFrom(void* buffer, int size, char* ipText, int& port) = 0;

    // Numeric addresses only.
    virtual bool connectTo(const char* host, int port, int timeoutMs) = 0;
    virtual bool connectTo(const char* host, int port) = 0;
    virtual bool connectTo(const InetAddr& address, int timeoutMs) = 0;
    virtual bool connectTo(const InetAddr& address) = 0;

    virtual bool listenOn(int backlog) = 0;
    // 0, -1 error, -2 time-out.
    virtual int acceptInto(NetSocket& client, int timeoutMs) = 0;
    // As acceptInto; on 0 `client` is a new socket owned by the caller.
    virtual int acceptNew(NetSocket*& client, int timeoutMs) = 0;

    virtual int sendData(const void* data, int length, int timeoutMs) = 0;
    virtual int sendData(const void* data, int length) = 0;
    virtual int sendNonBlocking(const void* data, int length, bool all) = 0;
    // One receive: bytes, -1 when the peer closed or on error, -3 would block.
    virtual int recvData(void* buffer, int size) = 0;
    virtual int recvData(void* buffer, int size, int timeoutMs, bool noWait) = 0;

    virtual bool getLocalAddress(InetAddr& out) = 0;

    virtual int sendAll(const void* data, int length) = 0;
    virtual int recvAll(void* buffer, int length) = 0;

    virtual bool setRecvBufferSize(int bytes) = 0;
    virtual bool getRecvBufferSize(int& bytes) = 0;
    virtual bool setSendBufferSize(int bytes) = 0;
    virtual bool getSendBufferSize(int& bytes) = 0;
    virtual bool setReuseAddress(bool on) = 0;
    virtual bool setBroadcast(bool on) = 0;

    // Membership of a multicast group on the adapter the socket is bound to.
    virtual bool joinGroup(const InetAddr& group) = 0;
    // Address reuse, bind to the wildcard address on the group's port, join.
    virtual bool bindAndJoin(const InetAddr& group) = 0;

    virtual bool setNonBlocking(bool on) = 0;
    virtual bool setNoDelay() = 0;
    virtual bool checkError() = 0;
    virtual int getIPVersion() const = 0;

    virtual SSLCtxManager* prepareSSL() = 0;
    virtual void closeSSL() = 0;
    virtual bool connectSSL() = 0;
    virtual bool acceptSSL(int timeoutMs) = 0;

    // Linux multicast: a socket bound to an adapter's unicast address hears no
    // group traffic, so receivers bind the wildcard (or group) address and
    // join on the adapter named by its address; senders pick the adapter with
    // setMulticastInterface. Empty `localIp` lets the system choose.
    virtual bool joinGroupOn(const InetAddr& group, const std::string& localIp) = 0;
    virtual bool setMulticastInterface(const std::string& localIp) = 0;
};
