/*
 * Wraps POSIX TCP descriptors in two move-only owners: TcpListener binds and listens, and its
 * accept() hands each new connection to a TcpStream, which can also connect outward. Both turn
 * text addresses into socket addresses through toAddr, which takes only numeric IPv4 or IPv6
 * literals, and both wait through pollOne, so each wait is bounded in milliseconds and survives
 * signal interruptions. A stream connects in non-blocking mode so its timeout applies, then turns
 * blocking again. A descriptor of -1 marks a closed object, and close() is then a no-op.
 */
#include "SimTcp.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace sim {

namespace {

// IPv4 is tried first, then IPv6; a host name parses as neither and gives false. Zeroing `out`
// first leaves unused fields such as the IPv6 scope id at 0, and `len` tells bind or connect which
// structure size to read.
bool toAddr(const std::string& ip, std::uint16_t port, sockaddr_storage& out, socklen_t& len)
{
    std::memset(&out, 0, sizeof out);
    auto* v4 = reinterpret_cast<sockaddr_in*>(&out);
    if (::inet_pton(AF_INET, ip.c_str(), &v4->sin_addr) == 1) {
        v4->sin_family = AF_INET;
        v4->sin_port = htons(port);
        len = sizeof(sockaddr_in);
        return true;
    }
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&out);
    if (::inet_pton(AF_INET6, ip.c_str(), &v6->sin6_addr) == 1) {
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(port);
        len = sizeof(sockaddr_in6);
        return true;
    }
    return false;
}

// After EINTR, poll is called again with the full timeout, so repeated signals can stretch the
// wait. The result is poll's count: 1 when fd is ready (or has an error or hangup), 0 on timeout,
// negative on failure.
int pollOne(int fd, short events, int timeoutMs)
{
    pollfd p{fd, events, 0};
    int rc;
    do {
        rc = ::poll(&p, 1, timeoutMs);
    } while (rc < 0 && errno == EINTR);
    return rc;
}

} // namespace

TcpStream::~TcpStream()
{
    close();
}

TcpStream::TcpStream(TcpStream&& other) noexcept : m_fd(other.m_fd)
{
    // The moved-from stream gets -1, so its destructor leaves the descriptor alone.
    other.m_fd = -1;
}

TcpStream& TcpStream::operator=(TcpStream&& other) noexcept
{
    // Without this check, self-move would close the descriptor it is about to keep.
    if (this != &other) {
        close();
        m_fd = other.m_fd;
        other.m_fd = -1;
    }
    return *this;
}

bool TcpStream::connect(const std::string& ip, std::uint16_t port, int timeoutMs)
{
    close();
    sockaddr_storage addr;
    socklen_t len = 0;
    if (!toAddr(ip, port, addr, len))
        return false;
    // Non-blocking, so connect returns EINPROGRESS at once and timeoutMs, not the kernel's own
    // timeout, bounds the attempt.
    m_fd = ::socket(addr.ss_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (m_fd < 0)
        return false;
    int rc = ::connect(m_fd, reinterpret_cast<sockaddr*>(&addr), len);
    // Writability within timeoutMs means the attempt finished, and SO_ERROR tells whether it
    // succeeded; on a poll timeout rc stays -1, so the socket is closed below.
    if (rc != 0 && errno == EINPROGRESS) {
        if (pollOne(m_fd, POLLOUT, timeoutMs) == 1) {
            int err = 0;
            socklen_t errLen = sizeof err;
            ::getsockopt(m_fd, SOL_SOCKET, SO_ERROR, &err, &errLen);
            rc = err == 0 ? 0 : -1;
        }
    }
    if (rc != 0) {
        close();
        return false;
    }
    // Back to blocking, so sendAll waits until the kernel takes every byte; recvSome still bounds
    // its waits with poll.
    const int flags = ::fcntl(m_fd, F_GETFL);
    ::fcntl(m_fd, F_SETFL, flags & ~O_NONBLOCK);
    return true;
}

bool TcpStream::sendAll(const std::uint8_t* data, std::size_t size)
{
    // send may take only part of the buffer, hence the loop. MSG_NOSIGNAL turns a closed peer into
    // an error return instead of SIGPIPE. With size 0 the result is true even on a closed stream.
    std::size_t sent = 0;
    while (m_fd >= 0 && sent < size) {
        const ssize_t n = ::send(m_fd, data + sent, size - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        sent += static_cast<std::size_t>(n);
    }
    return sent == size;
}

int TcpStream::recvSome(std::uint8_t* into, std::size_t size, int timeoutMs)
{
    if (m_fd < 0)
        return kError;
    // Once poll reports readiness, recv does not block; a closed peer then reads as 0, which is
    // kClosed.
    const int rc = pollOne(m_fd, POLLIN, timeoutMs);
    if (rc == 0)
        return kTimeout;
    if (rc < 0)
        return kError;
    ssize_t n;
    do {
        n = ::recv(m_fd, into, size, 0);
    } while (n < 0 && errno == EINTR);
    if (n < 0)
        return kError;
    return static_cast<int>(n);
}

void TcpStream::shutdownBoth()
{
    if (m_fd >= 0)
        ::shutdown(m_fd, SHUT_RDWR);
}

void TcpStream::close(bool reset)
{
    if (m_fd < 0)
        return;
    if (reset) {
        // Linger on with a zero timeout makes close() drop unsent data and send a reset.
        linger l{1, 0};
        ::setsockopt(m_fd, SOL_SOCKET, SO_LINGER, &l, sizeof l);
    }
    ::close(m_fd);
    m_fd = -1;
}

TcpListener::~TcpListener()
{
    close();
}

bool TcpListener::open(const std::string& ip, std::uint16_t port, int backlog)
{
    close();
    sockaddr_storage addr;
    socklen_t len = 0;
    if (!toAddr(ip, port, addr, len))
        return false;
    m_fd = ::socket(addr.ss_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_fd < 0)
        return false;
    const int one = 1;
    ::setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    if (::bind(m_fd, reinterpret_cast<sockaddr*>(&addr), len) != 0 || ::listen(m_fd, backlog) != 0) {
        close();
        return false;
    }
    return true;
}

TcpStream TcpListener::accept(int timeoutMs)
{
    // No connection within the wait, or a failing accept4, gives a closed stream, so callers check
    // isOpen(). TCP_NODELAY sends each small message at once.
    if (m_fd < 0 || pollOne(m_fd, POLLIN, timeoutMs) != 1)
        return TcpStream();
    const int fd = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd >= 0) {
        const int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    }
    return TcpStream(fd);
}

std::uint16_t TcpListener::port() const
{
    sockaddr_storage a{};
    socklen_t len = sizeof a;
    // Reads the bound port back from the kernel, which is how a listener opened on port 0 learns
    // its port; 0 when closed or on failure.
    if (m_fd < 0 || ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&a), &len) != 0)
        return 0;
    if (a.ss_family == AF_INET6)
        return ntohs(reinterpret_cast<sockaddr_in6*>(&a)->sin6_port);
    return ntohs(reinterpret_cast<sockaddr_in*>(&a)->sin_port);
}

void TcpListener::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

} // namespace sim
