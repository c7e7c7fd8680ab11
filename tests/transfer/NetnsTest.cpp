// Tests inside network namespaces that they create: two namespaces joined by
// a veth pair. They need root: without it they are skipped, and under
// CI=true they fail.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "ByteBuffer.h"
#include "DeviceInfoEx.h"
#include "InetAddrAccess.h"
#include "NetSocket.h"
#include "NetnsRequirement.h"
#include "TCPTransfer.h"
#include "TestSupport.h"
#include "TransferFactory.h"
#include "UDPTransfer.h"

using testsupport::NetNamespace;

namespace
{

// Namespace a (10.211.0.1/24 on its veth end) and namespace b (10.211.0.2/24),
// with a route in a to 10.212.0.0/24 through b, where no host answers.
class TwoNamespaces : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KV_REQUIRE_NAMESPACES();
        a = std::make_unique<NetNamespace>("a");
        b = std::make_unique<NetNamespace>("b");
        ASSERT_TRUE(a->ok() && b->ok()) << "ip netns add failed";
        vethA = testsupport::uniqueName("va");
        vethB = testsupport::uniqueName("vb");
        ASSERT_TRUE(a->ip("link add " + vethA + " type veth peer name " + vethB + " netns " + b->name()));
        ASSERT_TRUE(a->ip("addr add 10.211.0.1/24 dev " + vethA));
        ASSERT_TRUE(b->ip("addr add 10.211.0.2/24 dev " + vethB));
        ASSERT_TRUE(a->ip("link set " + vethA + " up"));
        ASSERT_TRUE(b->ip("link set " + vethB + " up"));
        ASSERT_TRUE(a->ip("route add 10.212.0.0/24 via 10.211.0.2"));
        ASSERT_TRUE(a->ip("route add 224.0.0.0/4 dev " + vethA));
        ASSERT_TRUE(b->ip("route add 224.0.0.0/4 dev " + vethB));
        // b drops what is not for itself.
        testsupport::shell("ip netns exec " + b->name() + " sysctl -qw net.ipv4.ip_forward=0");
    }

    // Deleting a namespace removes its veth end and with it the pair.
    void TearDown() override
    {
        a.reset();
        b.reset();
    }

    std::unique_ptr<NetNamespace> a;
    std::unique_ptr<NetNamespace> b;
    std::string vethA;
    std::string vethB;
};

// The multicast groups that /proc lists for a device, in its hexadecimal
// form (234.5.6.7 is "070605EA"), for the calling thread's namespace.
std::string groupsOfDevice(const std::string& device)
{
    std::ifstream in("/proc/thread-self/net/igmp");
    std::string line;
    std::string current;
    std::string groups;
    while (std::getline(in, line)) {
        if (line.empty())
            continue;
        if (line[0] != '\t' && line[0] != ' ') {
            std::istringstream fields(line);
            std::string index;
            fields >> index >> current;
            // Long names run into the colon that follows the name column.
            if (!current.empty() && current.back() == ':')
                current.pop_back();
            continue;
        }
        if (current == device) {
            std::istringstream fields(line);
            std::string group;
            fields >> group;
            groups += group + " ";
        }
    }
    return groups;
}

} // namespace

TEST_F(TwoNamespaces, ConnectToAddressWithoutHostTimesOut)
{
    registerTCPTransferFactory();
    bool ran = a->run([&] {
        NetSocket socket(1, 1);
        ASSERT_TRUE(socket.open());
        EXPECT_FALSE(socket.connectTo("10.212.0.7", 30001, 300));
        // A time-out is not a socket error.
        EXPECT_EQ(socket.getLastError(), 0);

        TCPTransfer transfer(1);
        ASSERT_EQ(transfer.open(), 0);
        EXPECT_EQ(transfer.connect(inetaddr::make("10.212.0.7", 30001, 1), 300), -204);

        DeviceInfoEx device;
        device.setDeviceAddr(inetaddr::make("10.212.0.8", 30001, 1));
        ITransfer* made = nullptr;
        EXPECT_EQ(connectDeviceTransfer(device, kTransferKindTCP, made, 300), -204);
        EXPECT_EQ(made, nullptr);
    });
    EXPECT_TRUE(ran);
}

TEST_F(TwoNamespaces, JoinGroupUsesTheAdapterTheSocketIsBoundTo)
{
    bool ran = a->run([&] {
        NetSocket socket(1, 2);
        ASSERT_TRUE(socket.open());
        ASSERT_TRUE(socket.bindTo("10.211.0.1"));
        EXPECT_EQ(groupsOfDevice(vethA).find("070605EA"), std::string::npos);
        EXPECT_TRUE(socket.joinGroup(inetaddr::make("234.5.6.7", 31002, 1)));
        EXPECT_NE(groupsOfDevice(vethA).find("070605EA"), std::string::npos) << groupsOfDevice(vethA);
        EXPECT_FALSE(socket.joinGroup(inetaddr::make("not a group", 31002, 1)));
    });
    EXPECT_TRUE(ran);
}

TEST_F(TwoNamespaces, GroupDatagramCrossesTheVethPair)
{
    std::unique_ptr<NetSocket> receiver;
    std::unique_ptr<UDPTransfer> transferReceiver;
    ASSERT_TRUE(a->run([&] {
        // The Linux way: wildcard bind on the port, membership on the adapter.
        receiver = std::make_unique<NetSocket>(1, 2);
        ASSERT_TRUE(receiver->open());
        ASSERT_TRUE(receiver->setReuseAddress(true));
        ASSERT_TRUE(receiver->bindTo(static_cast<const char*>(nullptr), 31002));
        ASSERT_TRUE(receiver->joinGroupOn(inetaddr::make("234.5.6.7", 31002, 1), "10.211.0.1"));
        // The transfer form: address reuse, wildcard bind on the group's port, join.
        transferReceiver = std::make_unique<UDPTransfer>(1);
        ASSERT_EQ(transferReceiver->open(), 0);
        ASSERT_TRUE(transferReceiver->joinMulticast(inetaddr::make("234.5.6.7", 31002, 1)));
    }));
    ASSERT_TRUE(receiver && transferReceiver);

    std::unique_ptr<UDPTransfer> sender;
    ASSERT_TRUE(b->run([&] {
        sender = std::make_unique<UDPTransfer>(1);
        ASSERT_EQ(sender->open(), 0);
        ASSERT_EQ(sender->bind("10.211.0.2"), 0);
        ASSERT_TRUE(sender->setMulticastInterface("10.211.0.2"));
    }));
    ASSERT_TRUE(sender);

    auto msg = testsupport::message(30539, "");
    ByteBuffer out;
    ASSERT_TRUE(out.allocate(static_cast<int>(msg.size())));
    ASSERT_TRUE(out.append(msg.data(), static_cast<std::uint32_t>(msg.size())));
    ASSERT_EQ(sender->sendCommand(out, inetaddr::make("234.5.6.7", 31002, 1), 0), 0);

    char buffer[64];
    InetAddr from;
    EXPECT_EQ(receiver->recvFrom(buffer, sizeof buffer, from, 5000), 24);
    EXPECT_EQ(inetaddr::ip(from), "10.211.0.2");

    ByteBuffer in;
    InetAddr transferFrom;
    EXPECT_EQ(transferReceiver->recvCommand(in, 5000, transferFrom), 0);
    EXPECT_EQ(std::vector<unsigned char>(in.data(), in.data() + in.length()), msg);
    EXPECT_EQ(inetaddr::ip(transferFrom), "10.211.0.2");
}
