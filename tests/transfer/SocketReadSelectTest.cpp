#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "InetAddrAccess.h"
#include "NetSocket.h"
#include "SocketReadSelect.h"
#include "TestSupport.h"

namespace
{

// n UDP sockets bound to loopback, each with its port.
struct UdpFleet
{
    std::vector<std::unique_ptr<NetSocket>> sockets;
    std::vector<int> ports;
    NetSocket sender{1, 2};

    explicit UdpFleet(int n)
    {
        for (int i = 0; i < n; ++i) {
            int port = 0;
            sockets.push_back(testsupport::boundUdp("127.0.0.1", port));
            ports.push_back(port);
        }
        sender.open();
    }
    bool complete() const
    {
        for (const auto& s : sockets) {
            if (!s)
                return false;
        }
        return true;
    }
    void poke(int i) { sender.sendTo("!", 1, "127.0.0.1", ports[i]); }
    void drain(int i)
    {
        char b[8];
        InetAddr from;
        sockets[i]->recvFrom(b, sizeof b, from, 1000);
    }
    int handle(int i) const { return sockets[i]->getHandle(); }
    // Adds the first `count` sockets (all when negative) to the set; fails
    // when a socket could not be opened or the set refused one.
    ::testing::AssertionResult addTo(SocketReadSelect& set, int count = -1) const
    {
        if (!complete())
            return ::testing::AssertionFailure() << "a socket could not be opened";
        if (count < 0)
            count = static_cast<int>(sockets.size());
        for (int i = 0; i < count; ++i) {
            if (!set.addSocket(handle(i)))
                return ::testing::AssertionFailure() << "socket " << i << " was not added";
        }
        return ::testing::AssertionSuccess();
    }
};

} // namespace

TEST(SocketReadSelectTest, EmptySetReturnsAtOnce)
{
    SocketReadSelect set;
    // Without a limit: a set that blocked here would hang the test.
    EXPECT_EQ(set.wait(-1), -1);
    int state = 7;
    EXPECT_EQ(set.getSocketState(0, state), -1);
    EXPECT_EQ(state, 0);
}

TEST(SocketReadSelectTest, AddingTheSameSocketTwiceKeepsOneSlot)
{
    UdpFleet fleet(1);
    ASSERT_TRUE(fleet.complete());
    SocketReadSelect set;
    EXPECT_TRUE(set.addSocket(fleet.handle(0)));
    EXPECT_TRUE(set.addSocket(fleet.handle(0)));
    EXPECT_EQ(set.heldCount(), 1);
    EXPECT_FALSE(set.addSocket(-1));
    set.removeSocket(12345);   // not held: ignored
    EXPECT_EQ(set.heldCount(), 1);
}

TEST(SocketReadSelectTest, SixtyFiveSocketsSpillIntoTheSecondGroup)
{
    UdpFleet fleet(65);
    SocketReadSelect set;
    ASSERT_TRUE(fleet.addTo(set));
    EXPECT_EQ(set.groupCount(0), 64);
    EXPECT_EQ(set.groupCount(1), 1);

    // Only the 65th is ready: group 1, position 0, one slot to examine.
    fleet.poke(64);
    EXPECT_EQ(set.wait(5000), 1);
    EXPECT_EQ(set.lastGroup(), 1);
    EXPECT_EQ(set.lastPosition(), 0);
    int state = 0;
    EXPECT_EQ(set.getSocketState(0, state), fleet.handle(64));
    EXPECT_EQ(state, SocketReadSelect::kStateReadable);
    // Outside the group.
    EXPECT_EQ(set.getSocketState(1, state), -1);
    EXPECT_EQ(state, 0);
    fleet.drain(64);

    // Group 0, position 63: one slot again.
    fleet.poke(63);
    EXPECT_EQ(set.wait(5000), 1);
    EXPECT_EQ(set.lastGroup(), 0);
    EXPECT_EQ(set.lastPosition(), 63);
    fleet.drain(63);
}

TEST(SocketReadSelectTest, ReadySocketInPositionFiveOfTen)
{
    UdpFleet fleet(10);
    SocketReadSelect set;
    ASSERT_TRUE(fleet.addTo(set));
    fleet.poke(5);
    fleet.poke(8);
    ASSERT_EQ(set.wait(5000), 5);
    int expected[] = {2, 0, 0, 2, 0};
    for (int i = 0; i < 5; ++i) {
        int state = -1;
        EXPECT_EQ(set.getSocketState(i, state), fleet.handle(5 + i));
        EXPECT_EQ(state, expected[i]) << i;
    }
    // Nothing read yet: level-triggered, the next wait sees them again.
    EXPECT_EQ(set.wait(0), 5);
    fleet.drain(5);
    fleet.drain(8);
    EXPECT_EQ(set.wait(0), -1);
}

TEST(SocketReadSelectTest, TwoHundredFiftySevenSockets)
{
    UdpFleet fleet(257);
    SocketReadSelect set;
    ASSERT_TRUE(fleet.addTo(set, 256));
    for (int g = 0; g < 4; ++g)
        EXPECT_EQ(set.groupCount(g), 64);
    EXPECT_FALSE(set.addSocket(fleet.handle(256)));
    // A removed slot counts until the next wait compacts it.
    set.removeSocket(fleet.handle(130));
    EXPECT_FALSE(set.addSocket(fleet.handle(256)));
    EXPECT_EQ(set.wait(0), -1);
    EXPECT_EQ(set.heldCount(), 255);
    EXPECT_EQ(set.groupCount(2), 63);
    ASSERT_TRUE(set.addSocket(fleet.handle(256)));
    EXPECT_EQ(set.groupCount(2), 64);   // the freed place in group 2 is reused

    // The last socket of group 3 (position 63).
    fleet.poke(255);
    ASSERT_EQ(set.wait(5000), 1);
    EXPECT_EQ(set.lastGroup(), 3);
    int state = 0;
    EXPECT_EQ(set.getSocketState(0, state), fleet.handle(255));
    EXPECT_EQ(state, 2);
    fleet.drain(255);
}

TEST(SocketReadSelectTest, SearchStartsBehindTheGroupThatAnsweredLast)
{
    UdpFleet fleet(130);
    SocketReadSelect set;
    ASSERT_TRUE(fleet.addTo(set));
    fleet.poke(3);     // group 0
    fleet.poke(70);    // group 1
    fleet.poke(129);   // group 2, position 1
    // Last group is 0 at start: group 1 is searched first.
    ASSERT_EQ(set.wait(5000), 64 - 6);
    EXPECT_EQ(set.lastGroup(), 1);
    ASSERT_EQ(set.wait(5000), 1);
    EXPECT_EQ(set.lastGroup(), 2);
    ASSERT_EQ(set.wait(5000), 61);
    EXPECT_EQ(set.lastGroup(), 0);
    EXPECT_EQ(set.lastPosition(), 3);
    fleet.drain(3);
    fleet.drain(70);
    fleet.drain(129);
}

TEST(SocketReadSelectTest, EmptiedLastGroupStillBlocksForTheTimeout)
{
    UdpFleet fleet(65);
    SocketReadSelect set;
    ASSERT_TRUE(fleet.addTo(set));
    fleet.poke(64);
    ASSERT_EQ(set.wait(5000), 1);
    ASSERT_EQ(set.lastGroup(), 1);
    fleet.drain(64);
    set.removeSocket(fleet.handle(64));

    // Group 1 is emptied by the next wait's compaction; the wait must still
    // block and so see data that arrives on group 0 meanwhile.
    std::thread late([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        fleet.poke(10);
    });
    int n = set.wait(30000);
    late.join();
    EXPECT_EQ(n, 64 - 10);
    EXPECT_EQ(set.lastGroup(), 0);
    EXPECT_EQ(set.groupCount(1), 0);
    fleet.drain(10);
}

TEST(SocketReadSelectTest, PeerCloseIsReportedAndRemovesTheSocket)
{
    for (bool withData : {false, true}) {
        SCOPED_TRACE(withData);
        testsupport::TcpPair pair;
        std::string why;
        ASSERT_TRUE(testsupport::makeTcpPair(pair, 1, why)) << why;
        SocketReadSelect set;
        ASSERT_TRUE(set.addSocket(pair.server->getHandle()));
        if (withData) {
            ASSERT_EQ(pair.client->sendData("data", 4, 1000), 4);
        }
        pair.client->close();
        // Wait until the close has arrived.
        int state = 0;
        for (int round = 0; round < 50 && state != SocketReadSelect::kStateClosed; ++round) {
            ASSERT_EQ(set.wait(5000), 1);
            EXPECT_EQ(set.getSocketState(0, state), pair.server->getHandle());
        }
        EXPECT_EQ(state, SocketReadSelect::kStateClosed);
        // Gone: the next wait compacts it away.
        EXPECT_EQ(set.wait(0), -1);
        EXPECT_EQ(set.heldCount(), 0);
    }
}

TEST(SocketReadSelectTest, PendingConnectionIsReadable)
{
    int port = 0;
    auto listener = testsupport::listeningTcp("127.0.0.1", port);
    ASSERT_TRUE(listener);
    SocketReadSelect set;
    ASSERT_TRUE(set.addSocket(listener->getHandle()));
    EXPECT_EQ(set.wait(0), -1);
    NetSocket client(1, 1);
    ASSERT_TRUE(client.open());
    ASSERT_TRUE(client.connectTo(inetaddr::make("127.0.0.1", port, 1), 5000));
    ASSERT_EQ(set.wait(5000), 1);
    int state = 0;
    EXPECT_EQ(set.getSocketState(0, state), listener->getHandle());
    EXPECT_EQ(state, SocketReadSelect::kStateReadable);
}

TEST(SocketReadSelectTest, SlotRemovedAfterTheWaitReportsNothing)
{
    UdpFleet fleet(3);
    SocketReadSelect set;
    ASSERT_TRUE(fleet.addTo(set));
    fleet.poke(0);
    fleet.poke(2);
    ASSERT_EQ(set.wait(5000), 3);
    set.removeSocket(fleet.handle(2));
    int state = -1;
    // Positions stay fixed until the next wait.
    EXPECT_EQ(set.getSocketState(2, state), fleet.handle(2));
    EXPECT_EQ(state, 0);
    EXPECT_EQ(set.getSocketState(0, state), fleet.handle(0));
    EXPECT_EQ(state, 2);
    fleet.drain(0);
    fleet.drain(2);
}
