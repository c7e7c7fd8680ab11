/*
 * Thin POSIX wrappers for the socket classes: socket creation, poll-based waits, descriptor flags
 * and options, address resolution and text conversion. Waits go through pollHandles, which retries
 * poll after EINTR with the time left to a deadline fixed at the start; waitHandle maps its result
 * onto 0, -2 or -1. AddressList owns one getaddrinfo list and frees it on a new resolve and on
 * destruction, and scopeOfIPv6 uses it to parse a numeric IPv6 literal.
 */
#include "SocketPlatform.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace sockplat
{

int familyForVersion(int ipVersion)
{
    return ipVersion == 2 ? AF_INET6 : AF_INET;
}

int typeForKind(int socketType)
{
    return socketType == 1 ? SOCK_STREAM : SOCK_DGRAM;
}

int lastError()
{
    return errno;
}

// The conditional case avoids a duplicate label on systems where EWOULDBLOCK and EAGAIN have the
// same value.
bool isIgnoredError(int code)
{
    switch (code) {
    case ENOENT:
    case EPIPE:
    case EADDRINUSE:
    case ECONNRESET:
    case EAGAIN:
#if EWOULDBLOCK != EAGAIN
    case EWOULDBLOCK:
#endif
    case EINPROGRESS:
    case EINTR:
        return true;
    default:
        return false;
    }
}

bool isWouldBlock(int code)
{
    return code == EAGAIN || code == EWOULDBLOCK;
}

int openSocket(int family, int type)
{
    // SOCK_CLOEXEC keeps the descriptor from being inherited across exec.
    return ::socket(family, type | SOCK_CLOEXEC, 0);
}

void closeSocket(int handle)
{
    if (handle >= 0)
        ::close(handle);
}

int pollHandles(pollfd* fds, unsigned count, int timeoutMs)
{
    using Clock = std::chrono::steady_clock;
    // A negative time-out gives a deadline of now, but remaining stays negative, so poll waits
    // without limit and the deadline branch below is skipped.
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs);
    int remaining = timeoutMs;
    for (;;) {
        int rc = ::poll(fds, static_cast<nfds_t>(count), remaining);
        if (rc >= 0 || errno != EINTR)
            return rc;
        // Example: a 500 ms wait interrupted after 300 ms polls again for about 200 ms; once the
        // deadline has passed it reports a time-out.
        if (timeoutMs >= 0) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0)
                return 0;
            remaining = static_cast<int>(left.count());
        }
    }
}

int waitHandle(int handle, short events, int timeoutMs, short* revents)
{
    if (handle < 0) {
        errno = EBADF;
        return -1;
    }
    pollfd pfd{handle, events, 0};
    int rc = pollHandles(&pfd, 1, timeoutMs);
    if (rc < 0)
        return -1;
    if (rc == 0)
        return -2;
    // poll counts an invalid descriptor as ready with POLLNVAL, so that case is turned into an
    // EBADF error instead of readiness.
    if (pfd.revents & POLLNVAL) {
        errno = EBADF;
        return -1;
    }
    if (revents != nullptr)
        *revents = pfd.revents;
    return 0;
}

int waitHandleNanos(int handle, short events, long nanos)
{
    if (handle < 0) {
        errno = EBADF;
        return -1;
    }
    pollfd pfd{handle, events, 0};
    // The nanoseconds are split into seconds and the rest: 1500000000 gives 1 s and 500000000 ns.
    timespec ts{nanos / 1000000000L, nanos % 1000000000L};
    int rc = ::ppoll(&pfd, 1, &ts, nullptr);
    if (rc > 0)
        return (pfd.revents & POLLNVAL) ? -1 : 0;
    // Unlike pollHandles, an interrupted ppoll is not retried and is reported as a time-out.
    if (rc == 0 || errno == EINTR)
        return -2;
    return -1;
}

bool setNonBlocking(int handle, bool on)
{
    int flags = ::fcntl(handle, F_GETFL, 0);
    if (flags < 0)
        return false;
    int wanted = on ? (flags | O_NONBLOCK) : (flags & ~O_NONBLOCK);
    // The F_SETFL call is skipped when the flag already has the wanted value.
    if (wanted == flags)
        return true;
    return ::fcntl(handle, F_SETFL, wanted) == 0;
}

bool setIntOption(int handle, int level, int name, int value)
{
    return ::setsockopt(handle, level, name, &value, sizeof value) == 0;
}

bool getIntOption(int handle, int level, int name, int& value)
{
    int v = 0;
    socklen_t len = sizeof v;
    if (::getsockopt(handle, level, name, &v, &len) != 0)
        return false;
    value = v;
    return true;
}

bool setSendTimeout(int handle, int timeoutMs)
{
    if (timeoutMs < 0)
        timeoutMs = 0;
    timeval tv{};
    // Example: 2500 ms becomes 2 s and 500000 µs; a negative time-out was clamped to 0, which
    // turns the time-out off.
    tv.tv_sec = timeoutMs / 1000;
    tv.tv_usec = (timeoutMs % 1000) * 1000;
    return ::setsockopt(handle, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv) == 0;
}

bool enableKeepAlive(int handle, int idleMs, int intervalMs)
{
    // Rounds up to whole seconds with a minimum of 1: 1500 ms gives 2, and 0 or a negative value
    // gives 1.
    auto seconds = [](int ms) { return ms <= 1000 ? 1 : (ms + 999) / 1000; };
    bool ok = setIntOption(handle, SOL_SOCKET, SO_KEEPALIVE, 1);
    // Each option is set even when an earlier one failed, because the call comes before && ok; the
    // result is false if any of them failed.
    ok = setIntOption(handle, IPPROTO_TCP, TCP_KEEPIDLE, seconds(idleMs)) && ok;
    ok = setIntOption(handle, IPPROTO_TCP, TCP_KEEPINTVL, seconds(intervalMs)) && ok;
    return ok;
}

bool pendingError(int handle, int& error)
{
    return getIntOption(handle, SOL_SOCKET, SO_ERROR, error);
}

AddressList::~AddressList()
{
    if (m_list != nullptr)
        ::freeaddrinfo(m_list);
}

bool AddressList::resolve(const char* host, int port, int family, int type, bool numericOnly,
                          bool passive)
{
    // The previous list is released first, so a failed resolve leaves nothing held.
    if (m_list != nullptr) {
        ::freeaddrinfo(m_list);
        m_list = nullptr;
    }
    addrinfo hints{};
    hints.ai_family = family;
    hints.ai_socktype = type;
    hints.ai_flags = AI_NUMERICSERV;
    if (numericOnly)
        hints.ai_flags |= AI_NUMERICHOST;
    if (passive)
        hints.ai_flags |= AI_PASSIVE;
    // The port is passed as decimal text, which 16 bytes hold for any int; AI_NUMERICSERV prevents
    // a service-name lookup.
    char service[16];
    std::snprintf(service, sizeof service, "%d", port);
    addrinfo* list = nullptr;
    if (::getaddrinfo(host, service, &hints, &list) != 0 || list == nullptr)
        return false;
    m_list = list;
    return true;
}

bool addressText(const sockaddr* address, unsigned length, std::string& ip, int& port, bool withScope)
{
    if (address == nullptr)
        return false;
    char host[NI_MAXHOST];
    // The length is checked against the full structure before the cast, so a short address is
    // rejected rather than read past its end.
    if (address->sa_family == AF_INET && length >= sizeof(sockaddr_in)) {
        const auto* in4 = reinterpret_cast<const sockaddr_in*>(address);
        if (::inet_ntop(AF_INET, &in4->sin_addr, host, sizeof host) == nullptr)
            return false;
        ip = host;
        port = ntohs(in4->sin_port);
        return true;
    }
    if (address->sa_family == AF_INET6 && length >= sizeof(sockaddr_in6)) {
        const auto* in6 = reinterpret_cast<const sockaddr_in6*>(address);
        // getnameinfo with numeric flags appends the %scope suffix when the address has a scope
        // id; inet_ntop gives the plain numeric form.
        if (withScope) {
            char service[NI_MAXSERV];
            if (::getnameinfo(address, length, host, sizeof host, service, sizeof service,
                              NI_NUMERICHOST | NI_NUMERICSERV) != 0)
                return false;
        } else if (::inet_ntop(AF_INET6, &in6->sin6_addr, host, sizeof host) == nullptr) {
            return false;
        }
        ip = host;
        port = ntohs(in6->sin6_port);
        return true;
    }
    return false;
}

unsigned scopeOfIPv6(const std::string& ipText)
{
    AddressList list;
    // Numeric-only resolution refuses host names; port 0 and a datagram type are used only so that
    // getaddrinfo fills a sockaddr_in6.
    if (!list.resolve(ipText.c_str(), 0, AF_INET6, SOCK_DGRAM, true, false))
        return 0;
    // first() is non-null here because resolve reports failure on an empty list.
    const auto* in6 = reinterpret_cast<const sockaddr_in6*>(list.first()->ai_addr);
    return in6->sin6_scope_id;
}

} // namespace sockplat
