#pragma once
// Helpers shared by the transfer tests: loopback socket pairs, command heads
// written byte by byte, an independent head parser, and network namespaces.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CommandHead.h"
#include "NetSocket.h"

namespace testsupport
{

// A connected TCP pair on loopback (127.0.0.1 or ::1), made with the socket
// class itself: `client` connected with a time-out, `server` accepted.
struct TcpPair
{
    std::unique_ptr<NetSocket> listener;
    std::unique_ptr<NetSocket> client;
    std::unique_ptr<NetSocket> server;
    int port = 0;
};
// False (with a message in `why`) when the pair cannot be made.
bool makeTcpPair(TcpPair& pair, int ipVersion, std::string& why);

// A TCP socket listening on `ip` on a free port; the port is returned in
// `port`. Null when it cannot be set up.
std::unique_ptr<NetSocket> listeningTcp(const char* ip, int& port, int ipVersion = 1);

// A UDP socket bound to `ip` on a free port; the port is returned in `port`.
std::unique_ptr<NetSocket> boundUdp(const char* ip, int& port, int ipVersion = 1);

// A port on which nothing listens (bound once, then released).
int closedTcpPort(const char* ip, int ipVersion);

// The 24 bytes of a command head, laid out field by field: magic 0xAF 0xAF,
// body type, sequence, two flag bytes, command id, session id, payload
// length (all big-endian), two zero bytes, XOR check byte, end byte '#'.
std::vector<unsigned char> headBytes(std::uint16_t bodyType, std::uint16_t sequence, std::int32_t commandId,
                                     std::int32_t sessionId, std::int32_t payloadLength);
// A head followed by `payload`.
std::vector<unsigned char> message(std::int32_t commandId, const std::string& payload);

// A head parser of the tests' own: checks length, magic, end byte and check
// byte, and reads the payload length; independent of the protocol library.
class TestHeadParser : public ICommandHeadParser
{
public:
    int getHeadLength() override { return 24; }
    bool createCommandHead(const SafePointer<CommandHeadInfo>& head, ByteBuffer& out) override;
    bool parseCommandHead(const void* bytes, unsigned count, SafePointer<CommandHeadInfo>& head) override;
    bool parseCommandHead(const ByteBuffer& in, SafePointer<CommandHeadInfo>& head) override;
};

// A network namespace made with `ip netns add` under a unique name and
// deleted (with its interfaces) by the destructor, also when a test fails.
class NetNamespace
{
public:
    explicit NetNamespace(const std::string& tag);
    ~NetNamespace();
    NetNamespace(const NetNamespace&) = delete;
    NetNamespace& operator=(const NetNamespace&) = delete;

    bool ok() const { return m_ok; }
    const std::string& name() const { return m_name; }
    // Runs `ip` with the arguments inside this namespace; true on success.
    bool ip(const std::string& arguments) const;
    // Runs `fn` on a thread that has entered this namespace; sockets made
    // there belong to the namespace and may be used from any thread later.
    bool run(const std::function<void()>& fn) const;

private:
    std::string m_name;
    bool m_ok = false;
};

// Runs a shell command; true when it exits with 0.
bool shell(const std::string& command);
// A short name unique to this process and call ("<prefix><pid>x<n>"),
// at most 15 characters for short prefixes.
std::string uniqueName(const std::string& prefix);

} // namespace testsupport
