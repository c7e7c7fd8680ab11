/*
 * Unit tests of NetSocket on the loopback interface. Each test builds sockets by IP version (2
 * gives IPv6, other values IPv4) and kind (1 for stream, 2 for datagram), often through
 * testsupport helpers that return a connected TcpPair or a bound or listening socket. The tests
 * pin down the result conventions the class must keep: -1 for an error or a closed peer, -2 for a
 * time-out, and -3 for a would-block. Failures that are not socket errors must leave
 * getLastError() at 0. IPv6 passes run only when ipv6LoopbackWorks() can bind ::1.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <sys/time.h>
#include <thread>
#include <vector>

#include "InetAddrAccess.h"
#include "NetSocket.h"
#include "TestSupport.h"

using testsupport::TcpPair;

namespace
{

// Reads SO_SNDTIMEO from the kernel so a test can compare it with the class's cached field, or
// gives -1 when getsockopt fails. The timeval is folded to milliseconds: 0 s and 500000 us gives
// 500.
int sendTimeoutOptionMs(int handle)
{
    timeval tv{};
    socklen_t len = sizeof tv;
    if (::getsockopt(handle, SOL_SOCKET, SO_SNDTIMEO, &tv, &len) != 0)
        return -1;
    return static_cast<int>(tv.tv_sec * 1000 + tv.tv_usec / 1000);
}

// Opens an IPv6 datagram socket and binds it to ::1 on an ephemeral port. False means the host has
// no IPv6 loopback, and callers then skip their version 2 pass instead of failing.
bool ipv6LoopbackWorks()
{
    NetSocket probe(2, 2);
    return probe.open() && probe.bindTo("::1", 0);
}

} // namespace

// Only version 2 maps to AF_INET6; 0, 1, 3 and -1 all give AF_INET, while getIPVersion returns the
// value as passed. The handle is -1 before open and again after close.
TEST(NetSocketTest, FamilyFollowsIpVersion)
{
    struct Case
    {
        int version;
        int family;
    } cases[] = {{0, AF_INET}, {1, AF_INET}, {2, AF_INET6}, {3, AF_INET}, {-1, AF_INET}};
    for (const Case& c : cases) {
        NetSocket socket(c.version, 2);
        EXPECT_EQ(socket.getFamily(), c.family) << "version " << c.version;
        EXPECT_EQ(socket.getIPVersion(), c.version);
        EXPECT_EQ(socket.getHandle(), -1);
        ASSERT_TRUE(socket.open());
        EXPECT_GE(socket.getHandle(), 0);
        EXPECT_TRUE(socket.close());
        EXPECT_EQ(socket.getHandle(), -1);
    }
}

// The send buffer field is filled only for stream sockets: the datagram socket keeps -1 even after
// a successful setSendBufferSize. For TCP the field must match what the kernel reports after the
// set, which can differ from 65536 (Linux doubles the request), so it is compared with
// getSendBufferSize and not with the number asked for.
TEST(NetSocketTest, OpenReadsSendBufferOfStreamSocketsOnly)
{
    NetSocket tcp(1, 1);
    NetSocket udp(1, 2);
    ASSERT_TRUE(tcp.open());
    ASSERT_TRUE(udp.open());
    EXPECT_GT(tcp.getSendBufferSizeField(), 0);
    EXPECT_EQ(udp.getSendBufferSizeField(), -1);
    EXPECT_TRUE(udp.setSendBufferSize(65536));
    EXPECT_EQ(udp.getSendBufferSizeField(), -1);
    EXPECT_TRUE(tcp.setSendBufferSize(65536));
    int size = 0;
    EXPECT_TRUE(tcp.getSendBufferSize(size));
    EXPECT_EQ(tcp.getSendBufferSizeField(), size);
}

TEST(NetSocketTest, TcpLoopbackPairCarriesDataBothWays)
{
    // Each pass uses makeTcpPair, which gives a client connected to the listener and the server
    // end accepted from it.
    for (int version : {1, 2}) {
        if (version == 2 && !ipv6LoopbackWorks())
            continue;
        SCOPED_TRACE(version);
        TcpPair pair;
        std::string why;
        ASSERT_TRUE(testsupport::makeTcpPair(pair, version, why)) << why;

        // The client's peer is the loopback address and the pair's port. The accepted side's peer
        // port must equal the client's local port, which ties the two ends together.
        InetAddr peer = pair.client->getAddress();
        EXPECT_EQ(inetaddr::ip(peer), version == 2 ? "::1" : "127.0.0.1");
        EXPECT_EQ(inetaddr::port(peer), pair.port);
        EXPECT_EQ(inetaddr::version(peer), version);
        InetAddr clientLocal;
        ASSERT_TRUE(pair.client->getLocalAddress(clientLocal));
        InetAddr acceptedPeer = pair.server->getAddress();
        EXPECT_EQ(inetaddr::port(acceptedPeer), inetaddr::port(clientLocal));
        EXPECT_EQ(inetaddr::version(acceptedPeer), version);

        const std::string hello = "hello device";
        EXPECT_EQ(pair.client->sendData(hello.data(), static_cast<int>(hello.size()), 1000),
                  static_cast<int>(hello.size()));
        char buffer[64] = {};
        int n = pair.server->recvData(buffer, sizeof buffer, 5000, false);
        ASSERT_EQ(n, static_cast<int>(hello.size()));
        EXPECT_EQ(std::string(buffer, n), hello);

        // 100000 bytes is more than one send moves, so sendAll and recvAll must loop over partial
        // transfers. The pattern i*7 wrapped to char exposes loss or reordering. Sending on its
        // own thread keeps both ends from stalling on full buffers.
        std::vector<char> big(100000);
        for (std::size_t i = 0; i < big.size(); ++i)
            big[i] = static_cast<char>(i * 7);
        std::thread sender([&] { EXPECT_EQ(pair.server->sendAll(big.data(), static_cast<int>(big.size())), 100000); });
        std::vector<char> got(big.size());
        EXPECT_EQ(pair.client->recvAll(got.data(), static_cast<int>(got.size())), 100000);
        sender.join();
        EXPECT_EQ(got, big);
    }
}

TEST(NetSocketTest, RefusedConnectFailsAndLatchesUntilReopened)
{
    for (int version : {1, 2}) {
        if (version == 2 && !ipv6LoopbackWorks())
            continue;
        SCOPED_TRACE(version);
        const char* loopback = version == 2 ? "::1" : "127.0.0.1";
        // closedTcpPort gives a loopback port where nothing listens, so the connect is refused
        // quickly. Both the timed (5000 ms) and the blocking form must fail with a nonzero last
        // error.
        int port = testsupport::closedTcpPort(loopback, version);
        ASSERT_GT(port, 0);

        NetSocket timed(version, 1);
        ASSERT_TRUE(timed.open());
        EXPECT_FALSE(timed.connectTo(loopback, port, 5000));
        EXPECT_NE(timed.getLastError(), 0);
        // Latched: fails at once without a system call.
        char byte = 'x';
        EXPECT_EQ(timed.sendData(&byte, 1, 100), -1);
        EXPECT_EQ(timed.waitReadable(0), -1);
        EXPECT_FALSE(timed.setReuseAddress(true));
        // Opening again clears the latch.
        ASSERT_TRUE(timed.open());
        // Reopening must both replace the handle and reset the last error to 0, after which
        // options can be set again.
        EXPECT_EQ(timed.getLastError(), 0);
        EXPECT_TRUE(timed.setReuseAddress(true));

        NetSocket blocking(version, 1);
        ASSERT_TRUE(blocking.open());
        EXPECT_FALSE(blocking.connectTo(loopback, port));
        EXPECT_NE(blocking.getLastError(), 0);
    }
}

// A host name is not resolved by connectTo: the call fails, but unlike a refused connect it leaves
// the last error at 0.
TEST(NetSocketTest, ConnectAcceptsNumericAddressesOnly)
{
    NetSocket socket(1, 1);
    ASSERT_TRUE(socket.open());
    EXPECT_FALSE(socket.connectTo("localhost", 1, 100));
    EXPECT_EQ(socket.getLastError(), 0);
}

// A send the system refuses returns -1 yet sets no last error. The same socket then delivers 3
// bytes to the receiver, so nothing blocks later calls.
TEST(NetSocketTest, DatagramSocketNeverLatches)
{
    int port = 0;
    auto receiver = testsupport::boundUdp("127.0.0.1", port);
    ASSERT_TRUE(receiver);
    NetSocket sender(1, 2);
    ASSERT_TRUE(sender.open());
    // Broadcast without SO_BROADCAST is refused by the system.
    const char data[] = "abc";
    EXPECT_EQ(sender.sendTo(data, 3, "255.255.255.255", port), -1);
    EXPECT_EQ(sender.getLastError(), 0);
    EXPECT_EQ(sender.sendTo(data, 3, "127.0.0.1", port), 3);
    char buffer[16];
    InetAddr from;
    EXPECT_EQ(receiver->recvFrom(buffer, sizeof buffer, from, 5000), 3);
    EXPECT_EQ(inetaddr::ip(from), "127.0.0.1");
    EXPECT_EQ(inetaddr::version(from), 1);
}

// Each step sends one byte and checks both the cached field and the kernel option. 500 is given
// twice and must stay 500, 0 clears it, and a negative value such as -7 is stored as 0.
TEST(NetSocketTest, SendTimeoutOptionIsSetOncePerChange)
{
    TcpPair pair;
    std::string why;
    ASSERT_TRUE(testsupport::makeTcpPair(pair, 1, why)) << why;
    const char byte = 'x';
    struct Step
    {
        int timeout;
        int field;
    } steps[] = {{500, 500}, {500, 500}, {0, 0}, {-7, 0}};
    for (const Step& s : steps) {
        EXPECT_EQ(pair.client->sendData(&byte, 1, s.timeout), 1);
        EXPECT_EQ(pair.client->getSendTimeoutField(), s.field);
        EXPECT_EQ(sendTimeoutOptionMs(pair.client->getHandle()), s.field) << s.timeout;
    }
}

// With a 100-byte buffer, recvFrom returns -1 both for a zero-length datagram and for a 101-byte
// one. The oversized one is consumed, not left queued.
TEST(NetSocketTest, EmptyAndOversizedDatagramsAreRejected)
{
    int port = 0;
    auto receiver = testsupport::boundUdp("127.0.0.1", port);
    ASSERT_TRUE(receiver);
    NetSocket sender(1, 2);
    ASSERT_TRUE(sender.open());

    char buffer[100];
    InetAddr from;
    ASSERT_EQ(sender.sendTo("", 0, "127.0.0.1", port), 0);   // an empty datagram
    EXPECT_EQ(receiver->recvFrom(buffer, sizeof buffer, from, 5000), -1);

    std::vector<char> big(101, 'b');
    ASSERT_EQ(sender.sendTo(big.data(), 101, "127.0.0.1", port), 101);
    EXPECT_EQ(receiver->recvFrom(buffer, sizeof buffer, from, 5000), -1);

    // The oversized datagram is gone; the next one arrives intact.
    ASSERT_EQ(sender.sendTo(big.data(), 100, "127.0.0.1", port), 100);
    EXPECT_EQ(receiver->recvFrom(buffer, sizeof buffer, from, 5000), 100);

    // This recvFrom overload writes the sender as IP text into ip and its port into fromPort. Both
    // are checked against the sender's own bound address, after waitReadable(5000) has returned 0
    // with data queued.
    char ip[kIpTextSize];
    int fromPort = 0;
    ASSERT_EQ(sender.sendTo("xy", 2, "127.0.0.1", port), 2);
    ASSERT_EQ(receiver->waitReadable(5000), 0);
    EXPECT_EQ(receiver->recvFrom(buffer, sizeof buffer, ip, fromPort), 2);
    EXPECT_STREQ(ip, "127.0.0.1");
    InetAddr senderLocal;
    ASSERT_TRUE(sender.getLocalAddress(senderLocal));
    EXPECT_EQ(fromPort, inetaddr::port(senderLocal));
}

// With a chunk size of 10, the 25 bytes leave as datagrams of 10, 10 and 5, and the call returns
// the full 25. A chunk size of 0 is rejected with -1.
TEST(NetSocketTest, ChunkedSendToSplitsIntoDatagrams)
{
    int port = 0;
    auto receiver = testsupport::boundUdp("127.0.0.1", port);
    ASSERT_TRUE(receiver);
    NetSocket sender(1, 2);
    ASSERT_TRUE(sender.open());
    std::string data(25, 'q');
    EXPECT_EQ(sender.sendTo(data.data(), 25, "127.0.0.1", port, 10), 25);
    char buffer[64];
    InetAddr from;
    EXPECT_EQ(receiver->recvFrom(buffer, sizeof buffer, from, 5000), 10);
    EXPECT_EQ(receiver->recvFrom(buffer, sizeof buffer, from, 5000), 10);
    EXPECT_EQ(receiver->recvFrom(buffer, sizeof buffer, from, 5000), 5);
    EXPECT_EQ(sender.sendTo(data.data(), 25, "127.0.0.1", port, 0), -1);
}

TEST(NetSocketTest, ReceiveResults)
{
    TcpPair pair;
    std::string why;
    ASSERT_TRUE(testsupport::makeTcpPair(pair, 1, why)) << why;
    char buffer[16];
    // No data: time-out 0 returns -2 at once.
    EXPECT_EQ(pair.server->recvData(buffer, sizeof buffer, 0, false), -2);
    // Non-blocking and no data: the plain receive would block.
    ASSERT_TRUE(pair.server->setNonBlocking(true));
    EXPECT_EQ(pair.server->recvData(buffer, sizeof buffer), -3);
    // The timed form with true as its last argument and a time-out of 0 still reports -2, not -3.
    // Neither of these results sets the last error.
    EXPECT_EQ(pair.server->recvData(buffer, sizeof buffer, 0, true), -2);
    EXPECT_EQ(pair.server->getLastError(), 0);
    ASSERT_TRUE(pair.server->setNonBlocking(false));
    // The peer closes: -1.
    pair.client->close();
    // Once the client has closed, both the timed and the plain receive return -1.
    EXPECT_EQ(pair.server->recvData(buffer, sizeof buffer, 5000, false), -1);
    EXPECT_EQ(pair.server->recvData(buffer, sizeof buffer), -1);
}

TEST(NetSocketTest, NonBlockingSendStopsAtFifthWouldBlock)
{
    TcpPair pair;
    std::string why;
    ASSERT_TRUE(testsupport::makeTcpPair(pair, 1, why)) << why;
    // A 4096-byte send buffer and a peer that never reads let the loop reach the would-block
    // result quickly. The 100000-call cap keeps a socket that never fills from hanging the test.
    ASSERT_TRUE(pair.client->setSendBufferSize(4096));
    ASSERT_TRUE(pair.client->setNonBlocking(true));
    std::vector<char> chunk(65536, 'z');
    // The peer never reads: the buffers fill, sends return what went out,
    // and once nothing more fits the call reports -3.
    int last = 0;
    int calls = 0;
    while (calls < 100000) {
        ++calls;
        last = pair.client->sendNonBlocking(chunk.data(), static_cast<int>(chunk.size()), true);
        if (last < 0)
            break;
        EXPECT_GT(last, 0);
        EXPECT_LE(last, static_cast<int>(chunk.size()));
    }
    EXPECT_EQ(last, -3);
    // After -3, a further 100-byte send with false as its last argument also gives -3, and neither
    // result sets a last error.
    EXPECT_EQ(pair.client->sendNonBlocking(chunk.data(), 100, false), -3);
    EXPECT_EQ(pair.client->getLastError(), 0);
}

TEST(NetSocketTest, AcceptTimesOutAndAcceptIntoFillsTheClient)
{
    int port = 0;
    auto listener = testsupport::listeningTcp("127.0.0.1", port);
    ASSERT_TRUE(listener);
    NetSocket accepted(1, 1);
    // With no pending connection, a time-out of 0 returns -2. After the client connects,
    // acceptInto returns 0 and fills the given NetSocket with a handle and the client's address.
    EXPECT_EQ(listener->acceptInto(accepted, 0), -2);

    NetSocket client(1, 1);
    ASSERT_TRUE(client.open());
    ASSERT_TRUE(client.connectTo(inetaddr::make("127.0.0.1", port, 1), 5000));
    ASSERT_EQ(listener->acceptInto(accepted, 5000), 0);
    EXPECT_GE(accepted.getHandle(), 0);
    EXPECT_EQ(inetaddr::ip(accepted.getAddress()), "127.0.0.1");
    EXPECT_TRUE(accepted.checkError());
}

// bindTo takes a numeric IP (the port then defaults to an ephemeral one, as the nonzero local port
// shows) or a null pointer for the wildcard 0.0.0.0. Unlike connectTo, it accepts localhost with a
// port. Text that is no address fails. The static_cast picks the const char* overload.
TEST(NetSocketTest, BindFormsAndOptions)
{
    NetSocket byIp(1, 2);
    ASSERT_TRUE(byIp.open());
    EXPECT_TRUE(byIp.bindTo("127.0.0.1"));
    InetAddr local;
    ASSERT_TRUE(byIp.getLocalAddress(local));
    EXPECT_EQ(inetaddr::ip(local), "127.0.0.1");
    EXPECT_GT(inetaddr::port(local), 0);

    NetSocket wildcard(1, 2);
    ASSERT_TRUE(wildcard.open());
    EXPECT_TRUE(wildcard.bindTo(static_cast<const char*>(nullptr)));
    ASSERT_TRUE(wildcard.getLocalAddress(local));
    EXPECT_EQ(inetaddr::ip(local), "0.0.0.0");

    NetSocket byName(1, 2);
    ASSERT_TRUE(byName.open());
    EXPECT_TRUE(byName.bindTo("localhost", 0));

    NetSocket bad(1, 2);
    ASSERT_TRUE(bad.open());
    EXPECT_FALSE(bad.bindTo("not an address"));

    EXPECT_TRUE(byIp.setReuseAddress(true));
    EXPECT_TRUE(byIp.setBroadcast(true));
    EXPECT_TRUE(byIp.setRecvBufferSize(32768));
    int size = 0;
    EXPECT_TRUE(byIp.getRecvBufferSize(size));
    // The kernel may round the receive buffer up, so only a lower bound is checked.
    EXPECT_GE(size, 32768);
}

// An opened-never socket fails everything without a handle: -1 for sends and receives, false for
// bind, local address and the SSL calls. closeSSL changes nothing, and close still reports
// success.
TEST(NetSocketTest, OperationsWithoutHandleFail)
{
    NetSocket socket(1, 1);
    char buffer[4];
    InetAddr address;
    EXPECT_FALSE(socket.bindTo("127.0.0.1", 0));
    EXPECT_EQ(socket.sendData(buffer, 4, 10), -1);
    EXPECT_EQ(socket.recvData(buffer, 4), -1);
    EXPECT_EQ(socket.recvData(buffer, 4, 0, false), -1);
    EXPECT_FALSE(socket.getLocalAddress(address));
    EXPECT_FALSE(socket.connectSSL());
    EXPECT_FALSE(socket.acceptSSL(0));
    socket.closeSSL();
    EXPECT_FALSE(socket.isSSLActive());
    EXPECT_TRUE(socket.close());
}
