/*
 * Test helpers for the transfer code: loopback sockets bound to free ports (kind 1 for TCP, kind 2
 * for UDP), a connected TCP pair, hand-built 24-byte command heads with a parser for them, and
 * Linux network namespaces driven through the ip command. listeningTcp and boundUdp share
 * boundSocket, and makeTcpPair builds on listeningTcp. headBytes and
 * TestHeadParser::parseCommandHead agree on one layout: magic AF AF, big-endian fields, an XOR
 * check at byte 22 and 0x23 at byte 23.
 */
#include "TestSupport.h"

#include <atomic>
#include <cstdlib>
#include <fcntl.h>
#include <sched.h>
#include <thread>
#include <unistd.h>

#include "ByteBuffer.h"
#include "InetAddrAccess.h"

namespace testsupport
{

bool makeTcpPair(TcpPair& pair, int ipVersion, std::string& why)
{
    // ipVersion 2 selects IPv6 loopback; any other value selects IPv4.
    const char* loopback = ipVersion == 2 ? "::1" : "127.0.0.1";
    pair.listener = listeningTcp(loopback, pair.port, ipVersion);
    if (!pair.listener) {
        why = "listener";
        return false;
    }
    pair.client = std::make_unique<NetSocket>(ipVersion, 1);
    // why names the first step that failed; the pair keeps whatever was built up to that point.
    if (!pair.client->open() || !pair.client->connectTo(loopback, pair.port, 5000)) {
        why = "connect";
        return false;
    }
    NetSocket* accepted = nullptr;
    // Success needs both a zero result and a non-null socket; ownership of the accepted socket
    // moves to pair.server.
    if (pair.listener->acceptNew(accepted, 5000) != 0 || accepted == nullptr) {
        why = "accept";
        return false;
    }
    pair.server.reset(accepted);
    return true;
}

namespace
{
// A socket of that kind bound to `ip` on a free port (listening, for a
// stream socket given a backlog); its port in `port`.
std::unique_ptr<NetSocket> boundSocket(const char* ip, int& port, int ipVersion, int kind, int backlog)
{
    auto socket = std::make_unique<NetSocket>(ipVersion, kind);
    // Port 0 lets the system pick a free port, which is read back from the local address; a
    // backlog of 0 skips listen, as for UDP.
    if (!socket->open() || !socket->bindTo(ip, 0) || (backlog > 0 && !socket->listenOn(backlog)))
        return nullptr;
    InetAddr local;
    if (!socket->getLocalAddress(local))
        return nullptr;
    port = inetaddr::port(local);
    return socket;
}
} // namespace

std::unique_ptr<NetSocket> listeningTcp(const char* ip, int& port, int ipVersion)
{
    return boundSocket(ip, port, ipVersion, 1, 8);
}

std::unique_ptr<NetSocket> boundUdp(const char* ip, int& port, int ipVersion)
{
    return boundSocket(ip, port, ipVersion, 2, 0);
}

int closedTcpPort(const char* ip, int ipVersion)
{
    // Bound but never listening, so the port it returns normally has no listener once probe is
    // closed.
    NetSocket probe(ipVersion, 1);
    if (!probe.open() || !probe.bindTo(ip, 0))
        return -1;
    InetAddr local;
    if (!probe.getLocalAddress(local))
        return -1;
    return inetaddr::port(local);   // released when probe closes
}

namespace
{
void putBig16(std::vector<unsigned char>& out, std::uint16_t v)
{
    out.push_back(static_cast<unsigned char>(v >> 8));
    out.push_back(static_cast<unsigned char>(v));
}

void putBig32(std::vector<unsigned char>& out, std::int32_t value)
{
    auto v = static_cast<std::uint32_t>(value);
    out.push_back(static_cast<unsigned char>(v >> 24));
    out.push_back(static_cast<unsigned char>(v >> 16));
    out.push_back(static_cast<unsigned char>(v >> 8));
    out.push_back(static_cast<unsigned char>(v));
}
} // namespace

std::vector<unsigned char> headBytes(std::uint16_t bodyType, std::uint16_t sequence, std::int32_t commandId,
                                     std::int32_t sessionId, std::int32_t payloadLength)
{
    // Layout: 0-1 magic, 2-3 body type, 4-5 sequence, 6-7 zero, 8-11 command id, 12-15 session id,
    // 16-19 payload length, 20-21 zero, 22 check, 23 terminator, 24 bytes in all.
    std::vector<unsigned char> out{0xAF, 0xAF};
    putBig16(out, bodyType);
    putBig16(out, sequence);
    out.push_back(0x00);
    out.push_back(0x00);
    putBig32(out, commandId);
    putBig32(out, sessionId);
    putBig32(out, payloadLength);
    out.push_back(0x00);
    out.push_back(0x00);
    // The check is the XOR of bytes 0 to 21, taken before it is appended; the two equal magic
    // bytes cancel each other out.
    unsigned char check = 0;
    for (unsigned char b : out)
        check ^= b;
    out.push_back(check);
    out.push_back(0x23);
    return out;
}

std::vector<unsigned char> message(std::int32_t commandId, const std::string& payload)
{
    // Body type 1, sequence 7 and session 0 are fixed; only the command id and the payload vary.
    std::vector<unsigned char> out = headBytes(1, 7, commandId, 0, static_cast<std::int32_t>(payload.size()));
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

bool TestHeadParser::createCommandHead(const SafePointer<CommandHeadInfo>& /*head*/, ByteBuffer& /*out*/)
{
    // Always fails: this parser only reads heads and never builds them.
    return false;
}

bool TestHeadParser::parseCommandHead(const void* bytes, unsigned count, SafePointer<CommandHeadInfo>& head)
{
    const auto* b = static_cast<const unsigned char*>(bytes);
    // Null input, fewer than 24 bytes, or a wrong magic or terminator byte is rejected before any
    // field is read.
    if (b == nullptr || count < 24 || b[0] != 0xAF || b[1] != 0xAF || b[23] != 0x23)
        return false;
    unsigned char check = 0;
    for (int i = 0; i < 22; ++i)
        check ^= b[i];
    if (check != b[22])
        return false;
    // Only the command id (bytes 8-11) and the payload length (16-19) are decoded; the SafePointer
    // assigned below takes ownership of info.
    auto* info = new SDKCommandHeadInfo;
    std::uint32_t length = (std::uint32_t(b[16]) << 24) | (std::uint32_t(b[17]) << 16) |
                           (std::uint32_t(b[18]) << 8) | std::uint32_t(b[19]);
    info->setPayloadLength(static_cast<std::int32_t>(length));
    info->setCommandId(static_cast<std::int32_t>((std::uint32_t(b[8]) << 24) | (std::uint32_t(b[9]) << 16) |
                                                 (std::uint32_t(b[10]) << 8) | std::uint32_t(b[11])));
    head = SafePointer<CommandHeadInfo>(info);
    return true;
}

bool TestHeadParser::parseCommandHead(const ByteBuffer& in, SafePointer<CommandHeadInfo>& head)
{
    return parseCommandHead(in.data(), in.length(), head);
}

bool shell(const std::string& command)
{
    // Output is discarded; only exit status 0 counts as success.
    std::string quiet = command + " >/dev/null 2>&1";
    return std::system(quiet.c_str()) == 0;
}

std::string uniqueName(const std::string& prefix)
{
    static std::atomic<int> counter{0};
    // The process id plus a process-wide atomic counter keeps names distinct across test processes
    // and across calls in one process, e.g. the first name for tag "a" is "kvta", then the pid,
    // then "x0".
    return prefix + std::to_string(::getpid()) + "x" + std::to_string(counter.fetch_add(1));
}

NetNamespace::NetNamespace(const std::string& tag) : m_name(uniqueName("kvt" + tag))
{
    // When creation fails, m_ok stays false, so ip and run return false and the destructor deletes
    // nothing.
    m_ok = shell("ip netns add " + m_name);
}

NetNamespace::~NetNamespace()
{
    if (m_ok)
        shell("ip netns del " + m_name);
}

bool NetNamespace::ip(const std::string& arguments) const
{
    return m_ok && shell("ip -n " + m_name + " " + arguments);
}

bool NetNamespace::run(const std::function<void()>& fn) const
{
    if (!m_ok)
        return false;
    bool entered = false;
    // setns changes only the calling thread's namespace, so fn runs on a separate thread and the
    // test thread keeps its own namespace; entered is read only after join.
    std::thread worker([&] {
        std::string path = "/run/netns/" + m_name;
        int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return;
        entered = ::setns(fd, CLONE_NEWNET) == 0;
        ::close(fd);
        if (entered)
            fn();
    });
    worker.join();
    // Also false when the namespace file could not be opened; fn has not run in that case.
    return entered;
}

} // namespace testsupport
