#pragma once
// The POSIX side of the socket classes: every system call that NetSocket,
// its SSL mode and the wait set make goes through these few functions, so
// the classes above them read as the protocol's logic only.
//
// Conventions: handles are ints (-1 is "no socket"); time-outs are int
// milliseconds, a negative one waits without limit; a wait returns 0 when
// the handle is ready, -2 on time-out and -1 on error (errno is then the
// reason). Waits survive EINTR and keep the original deadline.

#include <cstdint>
#include <string>

struct addrinfo;
struct pollfd;
struct sockaddr;

namespace sockplat
{

// Socket families and types of the socket class.
int familyForVersion(int ipVersion);   // AF_INET6 for 2, AF_INET for any other value
int typeForKind(int socketType);       // SOCK_STREAM for 1, SOCK_DGRAM otherwise

// The calling thread's last system error (errno).
int lastError();

// Codes that never make a stream socket unusable: a reset or closed peer,
// an address in use, a missing file, and every "try again" or "in progress"
// result of a non-blocking call.
bool isIgnoredError(int code);
// The call would have blocked (EAGAIN / EWOULDBLOCK).
bool isWouldBlock(int code);

int openSocket(int family, int type);
void closeSocket(int handle);

// poll() on `count` entries, surviving EINTR within the original deadline:
// the number of ready entries, 0 on time-out, -1 on error (errno set).
int pollHandles(pollfd* fds, unsigned count, int timeoutMs);

// poll() on one handle for `events` (POLLIN / POLLOUT ...). On 0 the events
// that were reported are stored in `revents` when given.
int waitHandle(int handle, short events, int timeoutMs, short* revents = nullptr);
// The same with a time-out in nanoseconds (ppoll); used for the very short
// waits of the non-blocking send.
int waitHandleNanos(int handle, short events, long nanos);

bool setNonBlocking(int handle, bool on);
bool setIntOption(int handle, int level, int name, int value);
bool getIntOption(int handle, int level, int name, int& value);
// SO_SNDTIMEO in milliseconds; 0 switches the time-out off.
bool setSendTimeout(int handle, int timeoutMs);
// SO_KEEPALIVE with the first probe after `idleMs` and further probes every
// `intervalMs` (rounded up to whole seconds, at least 1).
bool enableKeepAlive(int handle, int idleMs, int intervalMs);

// The pending error of the socket (SO_ERROR); false when it cannot be read.
bool pendingError(int handle, int& error);

// Owner of one getaddrinfo result list.
class AddressList
{
public:
    AddressList() = default;
    ~AddressList();
    AddressList(const AddressList&) = delete;
    AddressList& operator=(const AddressList&) = delete;

    // getaddrinfo(host, decimal port) with the given family and socket type.
    // `numericOnly` refuses names; `passive` asks for the wildcard address
    // when host is null. Returns false (and holds nothing) on failure.
    bool resolve(const char* host, int port, int family, int type, bool numericOnly, bool passive);
    const addrinfo* first() const { return m_list; }

private:
    addrinfo* m_list = nullptr;
};

// Numeric text and port of a socket address. IPv4 gives dotted text,
// IPv6 the numeric form (with "%scope" when `withScope` and the address has
// a scope id). False when the address cannot be converted.
bool addressText(const sockaddr* address, unsigned length, std::string& ip, int& port,
                 bool withScope);

// The scope id (interface index) of an IPv6 literal that may carry "%name"
// or "%index"; 0 when it has none or does not resolve.
unsigned scopeOfIPv6(const std::string& ipText);

} // namespace sockplat
