#pragma once
// TCP sockets of the simulated devices, straight on POSIX sockets (IPv4 and
// IPv6 literals). Sends use MSG_NOSIGNAL; waits use poll().

#include <cstddef>
#include <cstdint>
#include <string>

#include "SimWire.h"

namespace sim {

// One connection (accepted by a TcpListener, or made with connect()).
class TcpStream
{
public:
    TcpStream() = default;
    explicit TcpStream(int fd) : m_fd(fd) {}
    ~TcpStream();
    TcpStream(const TcpStream&) = delete;
    TcpStream& operator=(const TcpStream&) = delete;
    TcpStream(TcpStream&& other) noexcept;
    TcpStream& operator=(TcpStream&& other) noexcept;

    // Connects to ip:port within timeoutMs (for tests that play a client).
    bool connect(const std::string& ip, std::uint16_t port, int timeoutMs);
    // All bytes; false when the connection failed first.
    bool sendAll(const std::uint8_t* data, std::size_t size);
    bool sendAll(const Bytes& bytes) { return sendAll(bytes.data(), bytes.size()); }

    static constexpr int kClosed = 0;
    static constexpr int kError = -1;
    static constexpr int kTimeout = -2;
    // Waits up to timeoutMs for bytes: their count, kClosed when the peer
    // closed, kError, or kTimeout.
    int recvSome(std::uint8_t* into, std::size_t size, int timeoutMs);

    // Ends both directions without closing the descriptor (another thread
    // blocked on it wakes up; the owner closes it).
    void shutdownBoth();
    // Closes at once; with `reset` the peer sees a reset instead of an orderly close.
    void close(bool reset = false);
    bool isOpen() const { return m_fd >= 0; }
    int fd() const { return m_fd; }

private:
    int m_fd = -1;
};

class TcpListener
{
public:
    TcpListener() = default;
    ~TcpListener();
    TcpListener(const TcpListener&) = delete;
    TcpListener& operator=(const TcpListener&) = delete;

    // Listens on ip:port (port 0: any free port). The socket belongs to the
    // network namespace of the calling thread.
    bool open(const std::string& ip, std::uint16_t port, int backlog = 64);
    // Waits up to timeoutMs for a connection; an open stream, or a closed one.
    TcpStream accept(int timeoutMs);
    std::uint16_t port() const;
    void close();
    bool isOpen() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

} // namespace sim
