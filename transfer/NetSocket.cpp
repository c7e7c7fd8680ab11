/*
 * A socket wrapper over the POSIX socket calls, with the address resolution, polling and option
 * helpers taken from sockplat. Every public operation first checks usable(): the socket is open
 * and no stream error has been latched. Each failing call goes through succeeded() or
 * reportSocketError() so the latch is set in one place, and only open() clears it. Binds, sends,
 * connects and multicast joins take an InetAddr or host text, resolve it to one addrinfo and use
 * its first entry. On a stream socket, sendData and the recvData forms switch to the SSL helpers
 * while an SSL session is active.
 */
#include "NetSocket.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

#include "InetAddrAccess.h"
#include "SocketPlatform.h"

#ifndef IP_MULTICAST_ALL
// Defined here only for system headers that lack these option names; joinGroupOn sets them to 0.
#define IP_MULTICAST_ALL 49
#endif
#ifndef IPV6_MULTICAST_ALL
#define IPV6_MULTICAST_ALL 29
#endif

namespace
{
// Keep-alive: first probe after 3 s without traffic, then every 3 s.
constexpr int kKeepAliveIdleMs = 3000;
// Passed to sockplat::enableKeepAlive when a stream socket is opened.
constexpr int kKeepAliveIntervalMs = 3000;
// Retry limits of the looping non-blocking send.
constexpr int kNonBlockingSendLimit = 5;
// Used by the looping form of sendNonBlocking: at most this many successful sends, and at most
// this many would-block results, before it returns.
constexpr long kWritableWaitNanos = 1000;   // 1 microsecond
// Time-out of each piece of sendAll.
constexpr int kSendAllPieceTimeoutMs = 300;

// Accepts only numeric IPv4 text; a null pointer or any other text gives false and leaves no
// host-name lookup.
bool parseIPv4(const char* text, in_addr& out)
{
    return text != nullptr && ::inet_pton(AF_INET, text, &out) == 1;
}

// Moves `length` bytes in pieces: `piece(done, left)` moves some of the
// `left` bytes behind the first `done`. The length; -2 as soon as a piece
// returns -2 (timed out), -1 when one fails otherwise or moves nothing.
template <class Piece>
int allInPieces(int length, Piece piece)
{
    // Example: length 10 with pieces moving 4, 4 and 2 bytes ends after three calls and returns
    // 10. A piece that moves 0 bytes stops the loop, so it cannot spin forever.
    int total = 0;
    while (total < length) {
        int moved = piece(total, length - total);
        if (moved == -2)
            return -2;
        if (moved <= 0)
            return -1;
        total += moved;
    }
    return length;
}
} // namespace

// The family is derived once from the IP version; adoptAccepted may later overwrite it with the
// listener's family.
NetSocket::NetSocket(int ipVersion, int socketType)
    : m_ipVersion(ipVersion),
      m_family(sockplat::familyForVersion(ipVersion)),
      m_socketType(socketType)
{
}

NetSocket::~NetSocket()
{
    // Releases the SSL state and the handle, as close() does for any explicit close.
    close();
}

void NetSocket::reportSocketError()
{
    reportSocketError(sockplat::lastError());
}

void NetSocket::reportSocketError(int code)
{
    // Zero and ignored codes never latch, so a harmless error such as a connect in progress leaves
    // the socket usable.
    if (code == 0 || sockplat::isIgnoredError(code))
        return;
    // Only stream sockets latch; on a datagram socket the code is dropped and later calls still
    // reach the system.
    if (m_socketType == 1)
        m_lastError = code;
}

bool NetSocket::succeeded(bool ok)
{
    // errno is read here, right after the failed call, before anything else can overwrite it.
    if (!ok)
        reportSocketError();
    return ok;
}

bool NetSocket::setOption(int level, int name, int value)
{
    return usable() && succeeded(sockplat::setIntOption(m_handle, level, name, value));
}

bool NetSocket::getOption(int level, int name, int& value)
{
    return usable() && succeeded(sockplat::getIntOption(m_handle, level, name, value));
}

int NetSocket::waitFor(short events, int timeoutMs)
{
    if (!usable())
        return -1;
    // Only a result of -1 is reported; any other non-zero result is handed back to the caller
    // unchanged.
    int rc = sockplat::waitHandle(m_handle, events, timeoutMs);
    if (rc == -1)
        reportSocketError();
    return rc;
}

bool NetSocket::resolve(sockplat::AddressList& list, const char* host, int port, bool numericOnly,
                        bool passive) const
{
    return list.resolve(host, port, m_family, sockplat::typeForKind(m_socketType), numericOnly, passive);
}

bool NetSocket::resolveDestination(sockplat::AddressList& list, const char* host, int port) const
{
    // A null or empty host resolves passively, which gives the wildcard address of the socket's
    // family.
    const bool wildcard = host == nullptr || *host == '\0';
    return resolve(list, wildcard ? nullptr : host, port, true, wildcard);
}

bool NetSocket::bindIPv4(std::uint32_t address, int port)
{
    // Zero-filled so the padding bytes of sockaddr_in are cleared before the bind.
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(static_cast<uint16_t>(port));
    local.sin_addr.s_addr = address;
    return succeeded(::bind(m_handle, reinterpret_cast<sockaddr*>(&local), sizeof local) == 0);
}

void NetSocket::cacheSendBufferSize()
{
    // Datagram sockets always keep -1; a failed query on a stream socket leaves -1 as well.
    m_sendBufferSize = -1;
    if (m_socketType == 1) {
        int size = 0;
        if (sockplat::getIntOption(m_handle, SOL_SOCKET, SO_SNDBUF, size))
            m_sendBufferSize = size;
    }
}

void NetSocket::rememberPeer(const char* host, int port)
{
    // Stored for getAddress(), which reports the peer of the last successful connect.
    m_address.ip = host;
    m_address.port = port;
    m_address.ipVersion = m_ipVersion;
}

bool NetSocket::open()
{
    // Reopening closes the old handle and its SSL state first, so a handle is not leaked.
    if (m_handle >= 0)
        close();
    int handle = sockplat::openSocket(m_family, sockplat::typeForKind(m_socketType));
    if (handle < 0) {
        reportSocketError();
        return false;
    }
    m_handle = handle;
    // setNoDelay checks only the handle, not the latch, so it still runs here while an error from
    // before the reopen is latched.
    if (m_socketType == 1) {
        setNoDelay();
        sockplat::enableKeepAlive(m_handle, kKeepAliveIdleMs, kKeepAliveIntervalMs);
    }
    cacheSendBufferSize();
    // Cleared last, so that reopening is the one way to release a latched error.
    m_lastError = 0;
    return true;
}

bool NetSocket::close()
{
    // SSL is shut down before its handle is closed; the result is true even when nothing was open.
    closeSSL();
    sockplat::closeSocket(m_handle);
    m_handle = -1;
    return true;
}

InetAddr NetSocket::getAddress() const
{
    return inetaddr::make(m_address.ip, m_address.port, m_address.ipVersion);
}

bool NetSocket::bindResolved(const char* host, int port, bool numericOnly)
{
    if (!usable())
        return false;
    // An empty host and a null host both bind to the wildcard address.
    if (host != nullptr && *host == '\0')
        host = nullptr;   // an empty text is the wildcard address
    sockplat::AddressList list;
    if (!resolve(list, host, port, numericOnly, true))
        return false;
    // Only the first resolved address is tried.
    const addrinfo* ai = list.first();
    return succeeded(::bind(m_handle, ai->ai_addr, ai->ai_addrlen) == 0);
}

bool NetSocket::bindTo(const char* host, int port)
{
    return bindResolved(host, port, false);
}

bool NetSocket::bindTo(const char* ip)
{
    // IPv6 text is resolved numerically; port 0 lets the system choose the local port in both
    // branches.
    if (m_family == AF_INET6)
        return bindResolved(ip, 0, true);
    if (!usable())
        return false;
    in_addr address{};
    address.s_addr = htonl(INADDR_ANY);
    // Text that is not a numeric IPv4 address fails; it is never resolved as a host name.
    if (ip != nullptr && *ip != '\0' && !parseIPv4(ip, address))
        return false;
    return bindIPv4(address.s_addr, 0);
}

bool NetSocket::bindTo(const InetAddr& address)
{
    std::string ip = inetaddr::ip(address);
    // The InetAddr's IP text goes through bindResolved with numericOnly false, so a host name is
    // also accepted here.
    return bindTo(ip.c_str(), inetaddr::port(address));
}

int NetSocket::sendTo(const void* data, int length, const char* host, int port, int chunkSize)
{
    if (!usable() || data == nullptr || length < 0 || chunkSize < 1)
        return -1;
    sockplat::AddressList list;
    if (!resolveDestination(list, host, port))
        return -1;
    const addrinfo* ai = list.first();
    const char* bytes = static_cast<const char*>(data);
    int total = 0;
    // Each piece is a separate sendto, so on a datagram socket it leaves as its own datagram.
    // Example: length 2500 with chunkSize 1000 sends pieces of 1000, 1000 and 500 and returns
    // 2500. A failure part way gives -1, and the bytes already sent are not reported.
    while (total < length) {
        // Checked before every piece, so a stream error latched by an earlier piece stops the
        // loop.
        if (latched())
            return -1;
        int piece = length - total < chunkSize ? length - total : chunkSize;
        ssize_t sent = ::sendto(m_handle, bytes + total, static_cast<size_t>(piece), MSG_NOSIGNAL,
                                ai->ai_addr, ai->ai_addrlen);
        if (sent < 1) {
            if (sent < 0)
                reportSocketError();
            return -1;
        }
        total += static_cast<int>(sent);
    }
    return total;
}

int NetSocket::sendTo(const void* data, int length, const char* host, int port)
{
    if (!usable() || data == nullptr || length < 0)
        return -1;
    sockplat::AddressList list;
    if (!resolveDestination(list, host, port))
        return -1;
    const addrinfo* ai = list.first();
    ssize_t sent = ::sendto(m_handle, data, static_cast<size_t>(length), MSG_NOSIGNAL, ai->ai_addr,
                            ai->ai_addrlen);
    if (sent < 0) {
        reportSocketError();
        return -1;
    }
    // A zero-byte send counts as failure only when bytes were asked for; length 0 returns 0.
    if (sent == 0 && length > 0)
        return -1;
    return static_cast<int>(sent);
}

int NetSocket::sendTo(const void* data, int length, const InetAddr& to, int chunkSize)
{
    std::string ip = inetaddr::ip(to);
    return sendTo(data, length, ip.c_str(), inetaddr::port(to), chunkSize);
}

int NetSocket::sendTo(const void* data, int length, const InetAddr& to)
{
    std::string ip = inetaddr::ip(to);
    return sendTo(data, length, ip.c_str(), inetaddr::port(to));
}

int NetSocket::waitReadable(int timeoutMs)
{
    return waitFor(POLLIN, timeoutMs);
}

int NetSocket::waitWritable(int timeoutMs)
{
    return waitFor(POLLOUT, timeoutMs);
}

int NetSocket::rawRecvFrom(void* buffer, int size, std::string& ip, int& port)
{
    if (!usable() || buffer == nullptr || size <= 0)
        return -1;
    sockaddr_storage from{};
    socklen_t fromLength = sizeof from;
    // On a datagram socket MSG_TRUNC makes the call return the datagram's
    // real length, so an oversized one is seen instead of silently cut.
    int flags = m_socketType == 1 ? 0 : MSG_TRUNC;
    ssize_t received = ::recvfrom(m_handle, buffer, static_cast<size_t>(size), flags,
                                  reinterpret_cast<sockaddr*>(&from), &fromLength);
    if (received < 0) {
        reportSocketError();
        return -1;
    }
    // A result over `size` means the datagram was larger than the buffer; it has been consumed,
    // yet -1 is returned. A zero-length result is -1 too, which on a stream socket means the peer
    // closed.
    if (received == 0 || received > size)
        return -1;
    // A sender whose address cannot be turned into text still yields its bytes, with an empty IP
    // and port 0.
    if (!sockplat::addressText(reinterpret_cast<sockaddr*>(&from), fromLength, ip, port, false)) {
        ip.clear();
        port = 0;
    }
    return static_cast<int>(received);
}

int NetSocket::recvFrom(void* buffer, int size, InetAddr& from, int timeoutMs)
{
    // Any non-zero wait result, a time-out or an error, is returned before anything is read.
    int rc = waitReadable(timeoutMs);
    if (rc != 0)
        return rc;
    return recvFrom(buffer, size, from);
}

int NetSocket::recvFrom(void* buffer, int size, InetAddr& from)
{
    std::string ip;
    int port = 0;
    int received = rawRecvFrom(buffer, size, ip, port);
    // `from` is written only after a successful read; on failure it keeps its old value.
    if (received > 0)
        inetaddr::assign(from, ip, port, m_ipVersion);
    return received;
}

int NetSocket::recvFrom(void* buffer, int size, char* ipText, int& port)
{
    std::string ip;
    int received = rawRecvFrom(buffer, size, ip, port);
    if (received > 0 && ipText != nullptr) {
        // At most kIpTextSize - 1 characters are copied and the text is always terminated, so
        // ipText must hold kIpTextSize bytes.
        std::size_t n = ip.size() < static_cast<std::size_t>(kIpTextSize - 1) ? ip.size() : kIpTextSize - 1;
        std::memcpy(ipText, ip.data(), n);
        ipText[n] = '\0';
    }
    return received;
}

bool NetSocket::connectTo(const char* host, int port, int timeoutMs)
{
    if (!usable() || host == nullptr)
        return false;
    // Non-blocking mode lets connect return at once, so the wait below can bound how long the
    // connection takes.
    if (!setNonBlocking(true))
        return false;
    {
        // The block frees the resolved list as soon as connect has been issued, before the wait.
        sockplat::AddressList list;
        if (!resolve(list, host, port, true, false))
            return false;
        const addrinfo* ai = list.first();
        if (::connect(m_handle, ai->ai_addr, ai->ai_addrlen) != 0)
            reportSocketError();   // "in progress" is not an error
    }
    // A real connect error was latched by the report above, so the attempt stops here instead of
    // waiting.
    if (latched())
        return false;
    if (waitWritable(timeoutMs) != 0)
        return false;
    // A refused or unreachable connection shows as the socket's pending error.
    int pending = 0;
    // The pending-error query is read only after the socket became writable, which is when the
    // outcome of the connect is known.
    if (!succeeded(sockplat::pendingError(m_handle, pending)))
        return false;
    if (pending != 0) {
        reportSocketError(pending);
        return false;
    }
    // Blocking mode is restored only on the success path, before the peer is recorded.
    if (!setNonBlocking(false))
        return false;
    rememberPeer(host, port);
    return true;
}

bool NetSocket::connectTo(const char* host, int port)
{
    if (!usable() || host == nullptr)
        return false;
    sockplat::AddressList list;
    if (!resolve(list, host, port, true, false))
        return false;
    const addrinfo* ai = list.first();
    int rc;
    do {
        rc = ::connect(m_handle, ai->ai_addr, ai->ai_addrlen);
    } while (rc != 0 && errno == EINTR);
    if (!succeeded(rc == 0))
        return false;
    rememberPeer(host, port);
    return true;
}

bool NetSocket::connectTo(const InetAddr& address, int timeoutMs)
{
    std::string ip = inetaddr::ip(address);
    return connectTo(ip.c_str(), inetaddr::port(address), timeoutMs);
}

bool NetSocket::connectTo(const InetAddr& address)
{
    std::string ip = inetaddr::ip(address);
    return connectTo(ip.c_str(), inetaddr::port(address));
}

bool NetSocket::listenOn(int backlog)
{
    return usable() && succeeded(::listen(m_handle, backlog) == 0);
}

int NetSocket::acceptHandle(int timeoutMs, int& handle, PeerAddress& peer)
{
    if (!usable())
        return -1;
    // A time-out or wait error is returned before accept is called, so the call never blocks past
    // timeoutMs.
    int rc = waitReadable(timeoutMs);
    if (rc != 0)
        return rc;
    sockaddr_storage from{};
    socklen_t fromLength = sizeof from;
    // SOCK_CLOEXEC keeps the accepted handle from being inherited across exec.
    int accepted = ::accept4(m_handle, reinterpret_cast<sockaddr*>(&from), &fromLength, SOCK_CLOEXEC);
    if (accepted < 0) {
        reportSocketError();
        return -1;
    }
    char host[128];
    char service[32];
    if (::getnameinfo(reinterpret_cast<sockaddr*>(&from), fromLength, host, sizeof host, service,
                      sizeof service, NI_NUMERICHOST | NI_NUMERICSERV) != 0) {
        // Closed here because no caller has taken ownership of the accepted handle yet.
        sockplat::closeSocket(accepted);
        return -1;
    }
    handle = accepted;
    peer.ip = host;
    // The service text is numeric because of NI_NUMERICSERV, so atoi yields the peer's port.
    peer.port = std::atoi(service);
    peer.ipVersion = m_ipVersion;
    return 0;
}

void NetSocket::adoptAccepted(int handle, int family, const PeerAddress& peer)
{
    // A client that is already open is closed (with its SSL state) before it takes the new handle.
    if (m_handle >= 0)
        close();
    m_handle = handle;
    // The client takes the listener's family and has its latch cleared; its own ipVersion and
    // socket type stay as constructed.
    m_family = family;
    m_address = peer;
    m_lastError = 0;
}

int NetSocket::acceptInto(NetSocket& client, int timeoutMs)
{
    int handle = -1;
    PeerAddress peer;
    int rc = acceptHandle(timeoutMs, handle, peer);
    if (rc != 0)
        return rc;
    client.adoptAccepted(handle, m_family, peer);
    return 0;
}

int NetSocket::acceptNew(NetSocket*& client, int timeoutMs)
{
    int handle = -1;
    PeerAddress peer;
    int rc = acceptHandle(timeoutMs, handle, peer);
    if (rc != 0)
        return rc;
    // The new socket is owned by the caller; `client` is written only on success.
    auto* socket = new NetSocket(m_ipVersion, m_socketType);
    socket->adoptAccepted(handle, m_family, peer);
    client = socket;
    return 0;
}

int NetSocket::sendData(const void* data, int length, int timeoutMs)
{
    // Any value below 1 becomes 0. Example: calls with 500, 500 and -1 set the option to 500 once,
    // then to 0 once.
    int timeout = timeoutMs < 1 ? 0 : timeoutMs;
    if (timeout != m_sendTimeout) {
        // The option is set once per change of value, not on every call.
        m_sendTimeout = timeout;
        if (usable())
            succeeded(sockplat::setSendTimeout(m_handle, timeout));
    }
    // The send-time-out option is updated even in SSL mode; sslWriteAll receives the caller's
    // timeoutMs as given, not the clamped value.
    if (m_sslActive)
        return sslWriteAll(data, length, timeoutMs);
    if (!usable() || data == nullptr || length < 0)
        return -1;
    // One send: the result may be shorter than `length`, and sendAll loops for the rest.
    ssize_t sent = ::send(m_handle, data, static_cast<size_t>(length), MSG_NOSIGNAL);
    if (sent < 0) {
        reportSocketError();
        return -1;
    }
    return static_cast<int>(sent);
}

int NetSocket::sendData(const void* data, int length)
{
    return sendData(data, length, -1);
}

int NetSocket::sendNonBlocking(const void* data, int length, bool all)
{
    // Only the handle is checked, not the latch, so a latched stream socket still attempts the
    // send.
    if (m_handle < 0 || data == nullptr || length < 0)
        return -1;
    if (m_sslActive) {
        // Plain bytes would corrupt the SSL stream: write through SSL.
        int rc = sslWriteAll(data, length, 0);
        // The SSL time-out code -2 is mapped to -3 so both modes use -3 for "would block".
        return rc == -2 ? -3 : rc;
    }
    const char* bytes = static_cast<const char*>(data);
    if (!all) {
        ssize_t sent = ::send(m_handle, bytes, static_cast<size_t>(length), MSG_NOSIGNAL);
        if (sent >= 0)
            return static_cast<int>(sent);
        int code = sockplat::lastError();
        reportSocketError(code);
        return sockplat::isWouldBlock(code) ? -3 : -1;
    }
    // Looping form: it returns after five successful sends even if bytes remain, or after five
    // would-block results. Example: 3000 bytes sent as 1000 then blocked five times returns 1000;
    // blocked five times with nothing sent returns -3.
    int total = 0;
    int sends = 0;
    int wouldBlocks = 0;
    while (total < length) {
        ssize_t sent = ::send(m_handle, bytes + total, static_cast<size_t>(length - total), MSG_NOSIGNAL);
        if (sent > 0) {
            total += static_cast<int>(sent);
            if (++sends == kNonBlockingSendLimit)
                return total;
            continue;
        }
        int code = sent < 0 ? sockplat::lastError() : 0;
        // A send that returns 0 is a failure with code 0, which reportSocketError ignores.
        if (sent == 0 || !sockplat::isWouldBlock(code)) {
            reportSocketError(code);
            return -1;
        }
        if (++wouldBlocks == kNonBlockingSendLimit)
            return total > 0 ? total : -3;
        // The 1 microsecond writable wait is skipped once an error is latched.
        if (!latched())
            sockplat::waitHandleNanos(m_handle, POLLOUT, kWritableWaitNanos);
    }
    return total;
}

int NetSocket::recvData(void* buffer, int size)
{
    // Only the handle is checked; a latched socket still reaches recv or the SSL read.
    if (m_handle < 0 || buffer == nullptr || size <= 0)
        return -1;
    if (m_sslActive)
        return sslReadOnce(buffer, size);
    return recvOnce(buffer, size, -3);
}

int NetSocket::recvOnce(void* buffer, int size, int wouldBlock)
{
    ssize_t received = ::recv(m_handle, buffer, static_cast<size_t>(size), 0);
    if (received > 0)
        return static_cast<int>(received);
    // Zero bytes from recv on a stream socket is an orderly close by the peer, reported as -1 like
    // an error.
    if (received == 0)
        return -1;   // the peer closed the connection
    int code = sockplat::lastError();
    reportSocketError(code);
    // The would-block code is chosen by the caller: -3 from the untimed recvData, -2 from the
    // timed one.
    return sockplat::isWouldBlock(code) ? wouldBlock : -1;
}

int NetSocket::recvData(void* buffer, int size, int timeoutMs, bool noWait)
{
    if (m_sslActive) {
        // sslRead gives 0 when every attempt only waited; that is reported as -2, the same code as
        // a plain time-out.
        int rc = sslRead(buffer, size, timeoutMs);
        if (rc < 0)
            return -1;
        return rc == 0 ? -2 : rc;
    }
    if (buffer == nullptr || size <= 0)
        return -1;
    // noWait skips both the latch check and the wait, so the read is attempted at once and may
    // return -2 when no data is there.
    if (!noWait) {
        if (latched())
            return -1;
        int rc = waitReadable(timeoutMs);
        if (rc != 0)
            return rc;
    }
    // Checked after the wait, so a wait that latched an error is not followed by a read.
    if (!usable())
        return -1;
    return recvOnce(buffer, size, -2);
}

bool NetSocket::getLocalAddress(InetAddr& out)
{
    if (!usable())
        return false;
    sockaddr_storage local{};
    socklen_t length = sizeof local;
    // getsockname reports the address actually bound, including a port the system chose for port
    // 0.
    if (!succeeded(::getsockname(m_handle, reinterpret_cast<sockaddr*>(&local), &length) == 0))
        return false;
    std::string ip;
    int port = 0;
    if (!sockplat::addressText(reinterpret_cast<sockaddr*>(&local), length, ip, port, true))
        return false;
    inetaddr::assign(out, ip, port, m_ipVersion);
    return true;
}

int NetSocket::sendAll(const void* data, int length)
{
    if (data == nullptr || length < 0)
        return -1;
    const char* bytes = static_cast<const char*>(data);
    // Each piece may wait up to 300 ms. Example: 10000 bytes sent as 4096, 4096 and 1808 gives
    // three pieces and returns 10000; a piece that times out ends the loop with -2.
    return allInPieces(length,
                       [&](int done, int left) { return sendData(bytes + done, left, kSendAllPieceTimeoutMs); });
}

int NetSocket::recvAll(void* buffer, int length)
{
    if (buffer == nullptr || length < 0)
        return -1;
    char* bytes = static_cast<char*>(buffer);
    // The timeout of -1 and noWait false make each piece wait for data before reading; a peer that
    // closes mid-way ends the loop with -1.
    return allInPieces(length, [&](int done, int left) { return recvData(bytes + done, left, -1, false); });
}

bool NetSocket::setRecvBufferSize(int bytes)
{
    return setOption(SOL_SOCKET, SO_RCVBUF, bytes);
}

bool NetSocket::getRecvBufferSize(int& bytes)
{
    return getOption(SOL_SOCKET, SO_RCVBUF, bytes);
}

bool NetSocket::setSendBufferSize(int bytes)
{
    if (!setOption(SOL_SOCKET, SO_SNDBUF, bytes))
        return false;
    // The size is read back into the cache because the kernel may store a value different from the
    // one requested.
    cacheSendBufferSize();
    return true;
}

bool NetSocket::getSendBufferSize(int& bytes)
{
    return getOption(SOL_SOCKET, SO_SNDBUF, bytes);
}

bool NetSocket::setReuseAddress(bool on)
{
    return setOption(SOL_SOCKET, SO_REUSEADDR, on ? 1 : 0);
}

bool NetSocket::setBroadcast(bool on)
{
    return setOption(SOL_SOCKET, SO_BROADCAST, on ? 1 : 0);
}

bool NetSocket::joinGroup(const InetAddr& group)
{
    // For IPv4 the membership goes on the adapter whose address the socket is bound to; when that
    // address cannot be read, the empty text selects INADDR_ANY.
    if (m_ipVersion == 1) {
        // The interface is the socket's own address (the adapter it is bound to).
        InetAddr local;
        std::string localIp;
        if (getLocalAddress(local))
            localIp = inetaddr::ip(local);
        return joinGroupOn(group, localIp);
    }
    if (m_ipVersion == 2)
        return joinGroupOn(group, std::string());
    // An IP version other than 1 or 2 joins nothing and still returns true.
    return true;
}

bool NetSocket::joinGroupOn(const InetAddr& group, const std::string& localIp)
{
    if (!usable())
        return false;
    std::string groupIp = inetaddr::ip(group);
    if (m_ipVersion == 1) {
        ip_mreq request{};
        if (!parseIPv4(groupIp.c_str(), request.imr_multiaddr))
            return false;
        // INADDR_ANY is the default interface, replaced only by a non-empty, valid local IPv4
        // text; invalid text fails the join.
        request.imr_interface.s_addr = htonl(INADDR_ANY);
        if (!localIp.empty() && !parseIPv4(localIp.c_str(), request.imr_interface))
            return false;
        if (!succeeded(::setsockopt(m_handle, IPPROTO_IP, IP_ADD_MEMBERSHIP, &request, sizeof request) == 0))
            return false;
        // Hear only the groups joined on this socket.
        sockplat::setIntOption(m_handle, IPPROTO_IP, IP_MULTICAST_ALL, 0);
        return true;
    }
    if (m_ipVersion == 2) {
        sockplat::AddressList list;
        // The group text is resolved numerically so that a scope suffix on the group address
        // yields a scope id.
        if (!list.resolve(groupIp.c_str(), inetaddr::port(group), AF_INET6, SOCK_DGRAM, true, false))
            return false;
        const auto* in6 = reinterpret_cast<const sockaddr_in6*>(list.first()->ai_addr);
        ipv6_mreq request{};
        request.ipv6mr_multiaddr = in6->sin6_addr;
        request.ipv6mr_interface = in6->sin6_scope_id;
        if (!localIp.empty()) {
            unsigned scope = sockplat::scopeOfIPv6(localIp);
            // A non-zero scope found from the local IP takes precedence over the scope from the
            // group text.
            if (scope != 0)
                request.ipv6mr_interface = scope;
        }
        if (!succeeded(::setsockopt(m_handle, IPPROTO_IPV6, IPV6_ADD_MEMBERSHIP, &request, sizeof request) == 0))
            return false;
        // As for IPv4, the result of this option is ignored; the join has already succeeded.
        sockplat::setIntOption(m_handle, IPPROTO_IPV6, IPV6_MULTICAST_ALL, 0);
        return true;
    }
    return true;
}

bool NetSocket::setMulticastInterface(const std::string& localIp)
{
    if (m_ipVersion == 2) {
        // For IPv6 the interface is an index: 0 for an empty text, else the scope found from the
        // local IP.
        int index = localIp.empty() ? 0 : static_cast<int>(sockplat::scopeOfIPv6(localIp));
        return setOption(IPPROTO_IPV6, IPV6_MULTICAST_IF, index);
    }
    if (!usable())
        return false;
    in_addr address{};
    address.s_addr = htonl(INADDR_ANY);
    if (!localIp.empty() && !parseIPv4(localIp.c_str(), address))
        return false;
    // For IPv4 an empty text selects INADDR_ANY, and invalid text fails without touching the
    // socket.
    return succeeded(::setsockopt(m_handle, IPPROTO_IP, IP_MULTICAST_IF, &address, sizeof address) == 0);
}

bool NetSocket::bindAndJoin(const InetAddr& group)
{
    // Address reuse is set before the bind so other sockets can bind the same group port; its
    // result is not checked.
    setReuseAddress(true);
    if (!usable())
        return false;
    int port = inetaddr::port(group);
    // Binds the wildcard address of the socket's family on the group's port; the join is tried
    // only after a successful bind.
    bool bound = m_family == AF_INET6 ? bindResolved(nullptr, port, true) : bindIPv4(htonl(INADDR_ANY), port);
    return bound && joinGroup(group);
}

bool NetSocket::setNonBlocking(bool on)
{
    // Only the handle is checked, not the latch, so blocking mode can still change on a latched
    // socket.
    return m_handle >= 0 && succeeded(sockplat::setNonBlocking(m_handle, on));
}

bool NetSocket::setNoDelay()
{
    return m_handle >= 0 && succeeded(sockplat::setIntOption(m_handle, IPPROTO_TCP, TCP_NODELAY, 1));
}

bool NetSocket::checkError()
{
    int pending = 0;
    // True only when the socket is open, the pending-error query succeeds and reports no error; a
    // failed query is reported and may latch.
    return m_handle >= 0 && succeeded(sockplat::pendingError(m_handle, pending)) && pending == 0;
}
