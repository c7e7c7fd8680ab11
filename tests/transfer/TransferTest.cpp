/*
 * Exercises the UDP and TCP transfers and the transfer factory over real loopback sockets,
 * checking the exact result code each path returns. TCP cases go through FramedLink, which hands
 * one end of a loopback pair to a TCPTransfer and writes raw bytes to the other end, so heads can
 * be split, corrupted or slowed at will. headBytes and message build those bytes without the
 * protocol library. Several tests read the transfer's head progress (headBytesRead,
 * isHeadComplete) after a receive, relying on the transfer keeping that state from one call to the
 * next until a whole head has arrived.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <sys/socket.h>
#include <string>
#include <thread>
#include <vector>

#include "ByteBuffer.h"
#include "DeviceInfoEx.h"
#include "InetAddrAccess.h"
#include "NetSocket.h"
#include "TCPTransfer.h"
#include "TestSupport.h"
#include "TransferFactory.h"
#include "UDPTransfer.h"

using testsupport::headBytes;
using testsupport::message;

namespace
{

// Copies exactly length() bytes from the buffer's data, so the zero bytes inside a head are kept.
std::string bufferText(const ByteBuffer& b)
{
    return std::string(reinterpret_cast<const char*>(b.data()), b.length());
}

// Byte copy used to compare a received frame with the vector the test wrote.
std::vector<unsigned char> bufferBytes(const ByteBuffer& b)
{
    return std::vector<unsigned char>(b.data(), b.data() + b.length());
}

// A TCP transfer connected to a plain socket that the test writes to.
struct FramedLink
{
    // Holds the listener and the server end; make moves the client end out into transfer.
    testsupport::TcpPair pair;
    // Version 1, matching the IPv4 pair that make builds.
    TCPTransfer transfer{1};
    // Borrowed from pair.server; the test writes raw frames to the transfer through it.
    NetSocket* peer = nullptr;

    // False when the pair cannot be made or the parser is refused; withParser false leaves the
    // transfer without a head parser.
    bool make(bool withParser = true)
    {
        std::string why;
        if (!testsupport::makeTcpPair(pair, 1, why))
            return false;
        // release() hands the client socket to the transfer, whose close or destructor deletes it;
        // pair.client is null afterwards.
        transfer.setSocket(pair.client.release());
        peer = pair.server.get();
        // The framed TCP receive needs a parser: TransferWithoutSocket shows -212 without one.
        return !withParser || transfer.setCommandHeadParser(
                                  SafePointer<ICommandHeadParser>(new testsupport::TestHeadParser));
    }
    // A count of npos means everything from `from` to the end. For example, write(msg, 10) sends
    // byte 10 onward and write(msg, 0, 10) sends the first ten bytes.
    void write(const std::vector<unsigned char>& bytes, std::size_t from = 0, std::size_t count = std::string::npos)
    {
        if (count == std::string::npos)
            count = bytes.size() - from;
        // The test stops here unless sendAll reports every byte as written.
        ASSERT_EQ(peer->sendAll(bytes.data() + from, static_cast<int>(count)), static_cast<int>(count));
    }
};

} // namespace

TEST(TransferTest, HeadHelperMatchesTheWorkedExample)
{
    // Command 30541, sequence 5, session 0, payload 0, body type 1.
    const std::vector<unsigned char> expected = {0xAF, 0xAF, 0x00, 0x01, 0x00, 0x05, 0x00, 0x00,
                                                 0x00, 0x00, 0x77, 0x4D, 0x00, 0x00, 0x00, 0x00,
                                                 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x3E, 0x23};
    // 30541 is 0x774D, the low bytes of the big-endian command id at bytes 8..11. The check byte
    // at 22 is the XOR of bytes 0..21: AF^AF = 00, ^01 = 01, ^05 = 04, ^77 = 73, ^4D = 3E.
    EXPECT_EQ(headBytes(1, 5, 30541, 0, 0), expected);
}

// One datagram sent from one UDP transfer to another arrives whole. The sender's address appears
// both in `from` and as the receiver's remote address.
TEST(TransferTest, UdpPairCarriesOneDatagramPerReceive)
{
    UDPTransfer receiver(1);
    UDPTransfer sender(1);
    ASSERT_EQ(receiver.open(), 0);
    ASSERT_EQ(sender.open(), 0);
    // Binds port 0 on loopback; the port the system picks is read back through getLocalAddress for
    // the sender to aim at.
    ASSERT_EQ(receiver.bind("127.0.0.1"), 0);
    InetAddr local;
    ASSERT_TRUE(receiver.getLocalAddress(local));
    EXPECT_EQ(receiver.getKind(), kTransferKindUDP);
    EXPECT_EQ(receiver.getIPVersion(), 1);

    std::vector<unsigned char> msg = message(30539, "");
    ByteBuffer out;
    ASSERT_TRUE(out.allocate(static_cast<int>(msg.size())));
    ASSERT_TRUE(out.append(msg.data(), static_cast<std::uint32_t>(msg.size())));
    ASSERT_EQ(sender.sendCommand(out, local, 0), 0);

    ByteBuffer in;
    InetAddr from;
    ASSERT_EQ(receiver.recvCommand(in, 5000, from), 0);
    EXPECT_EQ(bufferBytes(in), msg);
    // The receive buffer is sized to 5600 bytes whatever the datagram length; UdpReceiveResults
    // shows 5600 is also the largest datagram accepted.
    EXPECT_EQ(in.capacity(), 5600u);
    InetAddr senderLocal;
    ASSERT_TRUE(sender.getLocalAddress(senderLocal));
    EXPECT_EQ(inetaddr::ip(from), "127.0.0.1");
    EXPECT_EQ(inetaddr::port(from), inetaddr::port(senderLocal));
    // A receive also stores the sender as the transfer's remote address.
    EXPECT_EQ(inetaddr::port(receiver.getRemoteAddress()), inetaddr::port(senderLocal));
}

TEST(TransferTest, UdpReceiveResults)
{
    UDPTransfer receiver(1);
    ASSERT_EQ(receiver.open(), 0);
    ASSERT_EQ(receiver.bind("127.0.0.1"), 0);
    InetAddr local;
    ASSERT_TRUE(receiver.getLocalAddress(local));
    NetSocket sender(1, 2);
    ASSERT_TRUE(sender.open());

    ByteBuffer in;
    // Preset to a marker address so the test can see that a time-out leaves `from` untouched.
    InetAddr from = inetaddr::make("10.1.2.3", 77, 1);
    // Time-out: -213, nothing changed.
    EXPECT_EQ(receiver.recvCommand(in, 0, from), -213);
    EXPECT_EQ(inetaddr::ip(from), "10.1.2.3");
    // No datagram has arrived yet, so the remote address is still empty.
    EXPECT_EQ(inetaddr::ip(receiver.getRemoteAddress()), "");

    struct Case
    {
        int size;
        int result;
    } cases[] = {{0, -212}, {5601, -212}, {5600, 0}, {1, 0}};
    for (const Case& c : cases) {
        // One spare byte keeps data() valid in the zero-length case.
        std::vector<char> data(static_cast<std::size_t>(c.size) + 1, 'd');
        ASSERT_EQ(sender.sendTo(data.data(), c.size, local), c.size);
        // The cases run in order on one receiver. Each rejected datagram has to be taken off the
        // socket, or the following case would read it instead of its own.
        EXPECT_EQ(receiver.recvCommand(in, 5000, from), c.result) << c.size;
        if (c.result == 0) {
            EXPECT_EQ(in.length(), static_cast<std::uint32_t>(c.size));
        }
    }
}

// On UDP, the calls without an address, listen and accept report 0, while SSL and head parsers are
// refused. Broadcast is accepted.
TEST(TransferTest, UdpOperationsThatDoNothing)
{
    UDPTransfer t(1);
    ASSERT_EQ(t.open(), 0);
    ByteBuffer b;
    EXPECT_EQ(t.send(b, 0), 0);
    EXPECT_EQ(t.recvCommand(b), 0);
    EXPECT_EQ(t.listen(5), 0);
    EXPECT_EQ(t.accept(nullptr, 0), 0);
    EXPECT_FALSE(t.startSSLClient());
    EXPECT_FALSE(t.startSSLServer(0));
    EXPECT_FALSE(t.setCommandHeadParser(SafePointer<ICommandHeadParser>(new testsupport::TestHeadParser)));
    EXPECT_TRUE(t.setBroadcast(true));
}

TEST(TransferTest, TransferWithoutSocket)
{
    UDPTransfer udp(2);
    TCPTransfer tcp(1);
    // Both kinds before open: every socket-based call gives -4 and every bool query gives false.
    for (ITransfer* t : {static_cast<ITransfer*>(&udp), static_cast<ITransfer*>(&tcp)}) {
        ByteBuffer b;
        InetAddr a = inetaddr::make("127.0.0.1", 1, 1);
        EXPECT_EQ(t->close(), 0);
        EXPECT_EQ(t->getSocket(), nullptr);
        EXPECT_EQ(t->setReuseAddress(true), -4);
        EXPECT_EQ(t->bind("127.0.0.1"), -4);
        EXPECT_EQ(t->bind(a), -4);
        EXPECT_EQ(t->connect(a, 10), -4);
        EXPECT_EQ(t->connect(a), -4);
        EXPECT_EQ(t->sendCommand(b, a, 10), -4);
        EXPECT_FALSE(t->getLocalAddress(a));
        EXPECT_FALSE(t->setRecvBufferSize(1000));
        EXPECT_FALSE(t->setSendBufferSize(1000));
        EXPECT_FALSE(t->setMulticast(a));
        EXPECT_FALSE(t->joinMulticast(a));
        // ITransfer::getIPVersion reads the socket, so the UDP transfer made for version 2 still
        // reports 1 while it has none.
        EXPECT_EQ(t->getIPVersion(), 1);
        EXPECT_EQ(inetaddr::ip(t->getRemoteAddress()), "");
    }
    ByteBuffer b;
    InetAddr a;
    // The receive and the TCP-only calls also give -4 without a socket.
    EXPECT_EQ(udp.recvCommand(b, 0, a), -4);
    EXPECT_EQ(tcp.listen(1), -4);
    EXPECT_EQ(tcp.accept(&udp, 0), -4);
    EXPECT_EQ(tcp.send(b, 0), -4);
    // A TCP receive without head parser reports a receive error first.
    EXPECT_EQ(tcp.recvCommand(b, 0, a), -212);
    // Once a parser is set, the receive reaches the missing socket and gives -4.
    ASSERT_TRUE(tcp.setCommandHeadParser(SafePointer<ICommandHeadParser>(new testsupport::TestHeadParser)));
    EXPECT_EQ(tcp.recvCommand(b, 0, a), -4);
    // A null parser is refused.
    EXPECT_FALSE(tcp.setCommandHeadParser(SafePointer<ICommandHeadParser>()));
}

// ITransfer::openSocket opens IPv6 only for version 2. Any other number, such as 3, falls back to
// IPv4, and getIPVersion then reports 1.
TEST(TransferTest, IPv6TransferOpensIPv6Socket)
{
    UDPTransfer v6(2);
    UDPTransfer other(3);
    ASSERT_EQ(v6.open(), 0);
    ASSERT_EQ(other.open(), 0);
    EXPECT_EQ(v6.getIPVersion(), 2);
    EXPECT_EQ(v6.getSocket()->getFamily(), AF_INET6);
    EXPECT_EQ(other.getIPVersion(), 1);
    EXPECT_EQ(other.getSocket()->getFamily(), AF_INET);
}

// Two frames written back to back come out of two receives, one frame each. The first receive
// takes the payload length from the head and stops at the end of that frame.
TEST(TransferTest, TcpFramedReceiveYieldsOneMessage)
{
    FramedLink link;
    ASSERT_TRUE(link.make());
    auto first = message(11001, "<xml>first</xml>");
    auto second = message(11003, "");
    std::vector<unsigned char> both = first;
    both.insert(both.end(), second.begin(), second.end());
    link.write(both);

    ByteBuffer in;
    InetAddr from;
    ASSERT_EQ(link.transfer.recvCommand(in, 5000, from), 0);
    EXPECT_EQ(bufferBytes(in), first);
    EXPECT_EQ(inetaddr::ip(from), "127.0.0.1");
    ASSERT_EQ(link.transfer.recvCommand(in, 5000, from), 0);
    EXPECT_EQ(bufferBytes(in), second);
    // The second frame's payload is empty, so it is just the 24-byte head.
    EXPECT_EQ(in.length(), 24u);
    // After a whole frame, the head state is reset for the next one.
    EXPECT_FALSE(link.transfer.isHeadComplete());
    EXPECT_EQ(link.transfer.headBytesRead(), 0u);
}

TEST(TransferTest, TcpHeadInPiecesAndAfterATimeout)
{
    FramedLink link;
    ASSERT_TRUE(link.make());
    auto msg = message(32504, "body");
    ByteBuffer in;
    InetAddr from;

    // Cut by a time-out after 10 bytes: -213, the 10 bytes are kept.
    link.write(msg, 0, 10);
    // Loops until the transfer has taken all 10 bytes, since they may arrive over several 100 ms
    // receives. Each of those receives times out with -213.
    for (int i = 0; i < 50 && link.transfer.headBytesRead() < 10; ++i)
        EXPECT_EQ(link.transfer.recvCommand(in, 100, from), -213);
    EXPECT_EQ(link.transfer.headBytesRead(), 10u);
    // The remaining 14 head bytes and the payload complete the frame begun before the time-outs.
    link.write(msg, 10);
    ASSERT_EQ(link.transfer.recvCommand(in, 5000, from), 0);
    EXPECT_EQ(bufferText(in).substr(24), "body");
    EXPECT_EQ(bufferBytes(in), msg);

    // Two pieces, each within the time-out.
    std::thread writer([&] {
        link.write(msg, 0, 7);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        link.write(msg, 7);
    });
    EXPECT_EQ(link.transfer.recvCommand(in, 5000, from), 0);
    writer.join();
    EXPECT_EQ(bufferBytes(in), msg);
}

// After a bad head, the transfer keeps reporting -402 and reads nothing further. headBytesRead
// stays at the rejected head's 24 bytes, and the valid frame written after it is never returned.
TEST(TransferTest, TcpRejectedHeadStaysRejected)
{
    struct Case
    {
        const char* what;
        int index;
        unsigned char value;
    } cases[] = {{"magic", 0, 0xAE}, {"magic second byte", 1, 0x00}, {"check byte", 22, 0x00},
                 {"end byte", 23, 0x24}, {"command id without new check byte", 9, 0x01}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FramedLink link;
        ASSERT_TRUE(link.make());
        auto msg = message(11001, "abc");
        msg[static_cast<std::size_t>(c.index)] = c.value;
        link.write(msg);
        link.write(message(11001, "next"));
        ByteBuffer in;
        InetAddr from;
        EXPECT_EQ(link.transfer.recvCommand(in, 5000, from), -402);
        EXPECT_EQ(link.transfer.recvCommand(in, 5000, from), -402);
        // The untimed receive is refused the same way.
        EXPECT_EQ(link.transfer.recvCommand(in), -402);
        EXPECT_EQ(link.transfer.headBytesRead(), 24u);
    }
}

// A payload length above the limit is refused with -402 before any buffer is taken. The limit
// itself is allowed: {100, 100} succeeds while {100, 101} is refused.
TEST(TransferTest, TcpPayloadLimitRefusesBeforeAllocating)
{
    struct Case
    {
        std::uint32_t limit;
        std::int32_t announced;
        int result;
    } cases[] = {{TCPTransfer::kDefaultMaxPayload, 16 * 1024 * 1024 + 1, -402},
                 {TCPTransfer::kDefaultMaxPayload, 0x7FFFFFFF, -402},
                 {100, 101, -402},
                 {100, 100, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.announced);
        FramedLink link;
        ASSERT_TRUE(link.make());
        // Every fresh transfer starts at the default limit.
        EXPECT_EQ(link.transfer.getMaxPayloadLength(), TCPTransfer::kDefaultMaxPayload);
        link.transfer.setMaxPayloadLength(c.limit);
        auto head = headBytes(1, 1, 11001, 0, c.announced);
        link.write(head);
        if (c.result == 0)
            link.write(std::vector<unsigned char>(static_cast<std::size_t>(c.announced), 'p'));
        ByteBuffer in;
        InetAddr from;
        EXPECT_EQ(link.transfer.recvCommand(in, 5000, from), c.result);
        if (c.result != 0) {
            // hasBlock false shows that no buffer was allocated for the announced length, even for
            // 0x7FFFFFFF.
            EXPECT_FALSE(in.hasBlock());
            // A repeated receive gives the same result and still allocates nothing.
            EXPECT_EQ(link.transfer.recvCommand(in, 5000, from), c.result);
            EXPECT_FALSE(in.hasBlock());
        } else {
            EXPECT_EQ(in.length(), 24u + 100u);
        }
    }
}

// A length of -1 cannot be allocated. The receive gives -2 and the head is no longer complete
// afterwards.
TEST(TransferTest, TcpNegativePayloadLengthCannotBeAllocated)
{
    FramedLink link;
    ASSERT_TRUE(link.make());
    link.write(headBytes(1, 1, 11001, 0, -1));
    ByteBuffer in;
    InetAddr from;
    EXPECT_EQ(link.transfer.recvCommand(in, 5000, from), -2);
    EXPECT_FALSE(link.transfer.isHeadComplete());
}

// A time-out after the head and 4 of the 10 payload bytes leaves the head and whatever payload
// arrived in the buffer (24 to 28 bytes). The head state is cleared to 0 bytes.
TEST(TransferTest, TcpTimeoutInsideThePayloadKeepsWhatArrived)
{
    FramedLink link;
    ASSERT_TRUE(link.make());
    auto msg = message(11001, "0123456789");
    link.write(msg, 0, 24 + 4);
    ByteBuffer in;
    InetAddr from;
    int rc = 0;
    // The four payload bytes may arrive in more than one piece.
    rc = link.transfer.recvCommand(in, 300, from);
    EXPECT_EQ(rc, -213);
    EXPECT_GE(in.length(), 24u);
    EXPECT_LE(in.length(), 28u);
    EXPECT_FALSE(link.transfer.isHeadComplete());
    EXPECT_EQ(link.transfer.headBytesRead(), 0u);
}

// The peer sends the 24-byte head and 2 of the 6 payload bytes, then closes. Both receive forms
// report -212 instead of waiting or returning the partial frame.
TEST(TransferTest, TcpPeerClosingGivesReceiveError)
{
    for (bool timed : {true, false}) {
        FramedLink link;
        ASSERT_TRUE(link.make());
        auto msg = message(11001, "abcdef");
        link.write(msg, 0, 26);
        link.pair.server->close();
        ByteBuffer in;
        InetAddr from;
        int rc = timed ? link.transfer.recvCommand(in, 5000, from) : link.transfer.recvCommand(in);
        EXPECT_EQ(rc, -212) << timed;
    }
}

TEST(TransferTest, TcpUntimedReceive)
{
    FramedLink link;
    ASSERT_TRUE(link.make());
    auto msg = message(11007, "<hb/>");
    link.write(msg);
    ByteBuffer in;
    // The frame was written beforehand, so the receive without time-out returns it at once.
    ASSERT_EQ(link.transfer.recvCommand(in), 0);
    EXPECT_EQ(bufferBytes(in), msg);
    // Non-blocking socket and nothing there: would block.
    ASSERT_TRUE(link.transfer.getSocket()->setNonBlocking(true));
    EXPECT_EQ(link.transfer.recvCommand(in), -238);
}

TEST(TransferTest, TcpTimeOutBoundsTheWholeFrame)
{
    // A peer that sends one byte every 20 ms: each byte comes well within
    // the time-out, the frame never does. Waited for piece by piece, the
    // receive would last as long as the peer keeps sending (about 8 s).
    constexpr int kTimeoutMs = 300;
    // 400 payload bytes at 20 ms each make the 8 s mentioned above, far beyond the 300 ms
    // time-out.
    std::vector<unsigned char> frame = headBytes(1, 1, 11001, 0, 400);
    frame.resize(24 + 400, 'p');
    struct Case
    {
        const char* what;
        std::size_t atOnce;   // bytes sent before the trickle
    } cases[] = {{"head at once, then the payload a byte at a time", 24},
                 {"head and payload a byte at a time", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FramedLink link;
        ASSERT_TRUE(link.make());
        if (c.atOnce > 0)
            link.write(frame, 0, c.atOnce);
        std::atomic<bool> done{false};
        std::thread trickle([&] {
            // Stops early once the receive has returned, so join does not wait for the remaining
            // bytes.
            for (std::size_t i = c.atOnce; i < frame.size() && !done.load(); ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                link.peer->sendAll(&frame[i], 1);
            }
        });
        ByteBuffer in;
        InetAddr from;
        const auto start = std::chrono::steady_clock::now();
        const int rc = link.transfer.recvCommand(in, kTimeoutMs, from);
        const auto elapsed =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
        done = true;
        trickle.join();
        EXPECT_EQ(rc, -213);
        // Not before the time-out (a millisecond clock may round it down by
        // one), and not much after it.
        EXPECT_GE(elapsed, kTimeoutMs - 2);
        // Three times the time-out leaves room for scheduling but still fails a receive that waits
        // piece by piece.
        EXPECT_LT(elapsed, 3 * kTimeoutMs);
    }
}

TEST(TransferTest, TcpBufferGrowsAsThePayloadArrives)
{
    ByteBuffer in;
    InetAddr from;
    {
        // The largest payload allowed is announced and 10 bytes come: the
        // buffer holds about what came, not what was announced.
        FramedLink link;
        ASSERT_TRUE(link.make());
        // Announces the largest allowed payload, so the limit check passes and only the growth
        // rule decides the buffer size.
        link.write(headBytes(1, 1, 11001, 0, static_cast<std::int32_t>(TCPTransfer::kDefaultMaxPayload)));
        link.write(std::vector<unsigned char>(10, 'p'));
        EXPECT_EQ(link.transfer.recvCommand(in, 200, from), -213);
        EXPECT_EQ(in.length(), 34u);
        // 24 bytes of head plus at most a first block of 64 KiB for the payload.
        EXPECT_LE(in.capacity(), 24u + 64u * 1024u);
    }
    {
        // 200,000 of 1 MiB come: the buffer is at most twice what came.
        FramedLink link;
        ASSERT_TRUE(link.make());
        link.write(headBytes(1, 1, 11001, 0, 1024 * 1024));
        std::thread writer([&] { link.write(std::vector<unsigned char>(200000, 'p')); });
        EXPECT_EQ(link.transfer.recvCommand(in, 500, from), -213);
        writer.join();
        // A length of 24 + 200000 shows every written byte was taken before the 500 ms time-out
        // ended the receive.
        EXPECT_EQ(in.length(), 24u + 200000u);
        // At most 24 + 2 × 200000 = 400024 bytes.
        EXPECT_LE(in.capacity(), 24u + 2u * 200000u);
    }
    // Payloads around the first block and its doublings arrive whole, byte
    // for byte, in a buffer the size of the message.
    for (std::uint32_t size : {1u, 65535u, 65536u, 65537u, 131073u, 3u * 1024u * 1024u + 5u}) {
        SCOPED_TRACE(size);
        FramedLink link;
        ASSERT_TRUE(link.make());
        std::vector<unsigned char> msg = headBytes(1, 1, 11001, 0, static_cast<std::int32_t>(size));
        for (std::uint32_t i = 0; i < size; ++i)
            msg.push_back(static_cast<unsigned char>(i * 131u + i / 251u));
        // Written from another thread, because a message of about 3 MiB may be more than the
        // socket holds before the receiver starts reading.
        std::thread writer([&] { link.write(msg); });
        EXPECT_EQ(link.transfer.recvCommand(in, 5000, from), 0);
        writer.join();
        // Capacity ends exactly at head plus payload: for example, 24 + 65537 = 65561.
        EXPECT_EQ(in.capacity(), 24u + size);
        EXPECT_TRUE(bufferBytes(in) == msg);
    }
}

// A full TCP path built from transfers alone: listen, accept, client sendCommand and send, and
// framed receive on the accepted side.
TEST(TransferTest, TcpSendsAndAcceptsThroughTransfers)
{
    TCPTransfer listener(1);
    ASSERT_EQ(listener.open(), 0);
    ASSERT_EQ(listener.setReuseAddress(true), 0);
    // Port 0 lets the system choose; the real port is read back through getLocalAddress.
    ASSERT_EQ(listener.bind(inetaddr::make("127.0.0.1", 0, 1)), 0);
    ASSERT_EQ(listener.listen(4), 0);
    InetAddr local;
    ASSERT_TRUE(listener.getLocalAddress(local));

    TCPTransfer accepted(1);
    // With no connection pending, a 0 ms accept returns -208.
    EXPECT_EQ(listener.accept(&accepted, 0), -208);

    TCPTransfer client(1);
    ASSERT_EQ(client.open(), 0);
    ASSERT_EQ(client.connect(local, 5000), 0);
    ASSERT_EQ(listener.accept(&accepted, 5000), 0);
    ASSERT_NE(accepted.getSocket(), nullptr);
    // The client sends without a parser; only the receiving side is given one.
    ASSERT_TRUE(accepted.setCommandHeadParser(SafePointer<ICommandHeadParser>(new testsupport::TestHeadParser)));

    auto first = message(11001, "login");
    auto second = message(11003, "bye");
    ByteBuffer out;
    ASSERT_TRUE(out.allocate(static_cast<int>(first.size())));
    ASSERT_TRUE(out.append(first.data(), static_cast<std::uint32_t>(first.size())));
    EXPECT_EQ(client.sendCommand(out, local, 1000), 0);
    ByteBuffer out2;
    ASSERT_TRUE(out2.allocate(static_cast<int>(second.size())));
    ASSERT_TRUE(out2.append(second.data(), static_cast<std::uint32_t>(second.size())));
    EXPECT_EQ(client.send(out2, 0), 0);

    ByteBuffer in;
    InetAddr from;
    ASSERT_EQ(accepted.recvCommand(in, 5000, from), 0);
    EXPECT_EQ(bufferBytes(in), first);
    ASSERT_EQ(accepted.recvCommand(in, 5000, from), 0);
    EXPECT_EQ(bufferBytes(in), second);
    InetAddr clientLocal;
    ASSERT_TRUE(client.getLocalAddress(clientLocal));
    // `from` carries the client's port, and the client's remote address is the listener's.
    EXPECT_EQ(inetaddr::port(from), inetaddr::port(clientLocal));
    EXPECT_EQ(inetaddr::port(client.getRemoteAddress()), inetaddr::port(local));

    // Once the peer has gone, sending fails with -210.
    accepted.close();
    int rc = 0;
    // The first sends after close may still succeed while the peer's reset is on its way, so the
    // loop retries up to 100 times until one fails.
    for (int i = 0; i < 100 && rc == 0; ++i)
        rc = client.sendCommand(out, local, 1000);
    EXPECT_EQ(rc, -210);
}

TEST(TransferTest, ConnectToClosedPortFails)
{
    int port = testsupport::closedTcpPort("127.0.0.1", 1);
    TCPTransfer tcp(1);
    ASSERT_EQ(tcp.open(), 0);
    // closedTcpPort binds a port and releases it, so nothing answers there and the connect gives
    // -204 within the 2000 ms limit.
    EXPECT_EQ(tcp.connect(inetaddr::make("127.0.0.1", port, 1), 2000), -204);
}

// The registration helpers return the same factory when called again. registerFactory replaces an
// existing entry for a kind, and unregistering a kind twice is allowed.
TEST(TransferFactoryTest, MapAndRegistrations)
{
    TransferFactory* udp = registerUDPTransferFactory();
    TransferFactory* tcp = registerTCPTransferFactory();
    ASSERT_NE(udp, nullptr);
    ASSERT_NE(tcp, nullptr);
    EXPECT_EQ(registerUDPTransferFactory(), udp);
    EXPECT_EQ(registerTCPTransferFactory(), tcp);
    TransferFactoryMap& map = TransferFactoryMap::instance();
    EXPECT_EQ(map.getFactory(kTransferKindUDP), udp);
    EXPECT_EQ(map.getFactory(kTransferKindTCP), tcp);
    // No factory is registered for kind 3.
    EXPECT_EQ(map.getFactory(3), nullptr);

    std::unique_ptr<ITransfer> made(udp->createTransfer(2));
    EXPECT_EQ(made->getKind(), kTransferKindUDP);
    // The made transfer keeps its configured version 2 although it has no socket, unlike
    // getIPVersion.
    EXPECT_EQ(made->getConfiguredIPVersion(), 2);

    // A later registration of a kind replaces the earlier one.
    UDPTransferFactory first;
    TCPTransferFactory second;
    // The map keeps the factories' addresses, so kind 7 is unregistered before these locals go out
    // of scope.
    map.registerFactory(7, &first);
    map.registerFactory(7, &second);
    EXPECT_EQ(map.getFactory(7), &second);
    map.unregisterFactory(7);
    EXPECT_EQ(map.getFactory(7), nullptr);
    map.unregisterFactory(7);
}

// connectDeviceTransfer makes a transfer of the requested kind and connects it to the device
// address, in a raw-pointer form and a SafePointer form.
TEST(TransferFactoryTest, ConnectDeviceTransfer)
{
    registerUDPTransferFactory();
    registerTCPTransferFactory();
    int port = 0;
    auto listener = testsupport::listeningTcp("127.0.0.1", port);
    ASSERT_TRUE(listener);

    DeviceInfoEx device;
    device.setDeviceAddr(inetaddr::make("127.0.0.1", port, 1));

    ITransfer* raw = nullptr;
    // Kind 3 has no factory: the result is -217 and the out pointer is left null.
    EXPECT_EQ(connectDeviceTransfer(device, 3, raw, 1000), -217);
    EXPECT_EQ(raw, nullptr);

    SafePointer<ITransfer> transfer;
    ASSERT_EQ(connectDeviceTransfer(device, kTransferKindTCP, transfer, 5000), 0);
    ASSERT_FALSE(transfer.isNull());
    EXPECT_EQ(transfer->getKind(), kTransferKindTCP);
    EXPECT_EQ(inetaddr::port(transfer->getRemoteAddress()), port);

    DeviceInfoEx closed;
    closed.setDeviceAddr(inetaddr::make("127.0.0.1", testsupport::closedTcpPort("127.0.0.1", 1), 1));
    raw = nullptr;
    // A failed connect gives -204 and hands back no transfer.
    EXPECT_EQ(connectDeviceTransfer(closed, kTransferKindTCP, raw, 2000), -204);
    EXPECT_EQ(raw, nullptr);
}
