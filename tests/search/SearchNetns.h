#pragma once
// Test network of the multicast discovery and set-network tests: a
// namespace for the searcher and one namespace per device, each device
// joined to the searcher by a veth pair k: searcher end "s<k>" 198.18.k.1,
// device end "d<k>" 198.18.k.2, /24. Optionally one more segment through a
// bridge in a namespace of its own, shared by several devices. The addresses
// exist only inside these namespaces. The searcher reads its adapters from
// the system's adapter table inside its namespace.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DiscoveryCollector.h"
#include "Eventually.h"
#include "LocalAdapters.h"
#include "NetNamespace.h"
#include "NetnsRequirement.h"

namespace search_test {

class SearchNetns : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KV_REQUIRE_NAMESPACES();
        ASSERT_TRUE(host.create());
        setLocalAdapterSource(nullptr);
    }

    void TearDown() override { setLocalAdapterSource(nullptr); }

    // A new device namespace joined to the searcher by pair k = 1, 2, ...
    sim::NetNamespace& addDevicePair()
    {
        const int k = static_cast<int>(m_devices.size()) + 1;
        m_devices.push_back(std::make_unique<sim::NetNamespace>());
        sim::NetNamespace& dev = *m_devices.back();
        EXPECT_TRUE(dev.create());
        EXPECT_TRUE(sim::connectVeth(host, hostIf(k), hostIp(k), dev, "d" + std::to_string(k), devIp(k), 24));
        return dev;
    }

    // A bridge segment 198.18.50.0/24: the searcher's end "sb" 198.18.50.1
    // and `count` device namespaces at 198.18.50.2, .3, ... behind a bridge
    // that lives in a namespace of its own.
    std::vector<sim::NetNamespace*> addBridgeSegment(int count)
    {
        m_bridge = std::make_unique<sim::NetNamespace>();
        EXPECT_TRUE(m_bridge->create());
        EXPECT_TRUE(m_bridge->ip({"link", "add", "br0", "type", "bridge", "mcast_snooping", "0"}));
        EXPECT_TRUE(m_bridge->ip({"link", "set", "br0", "up"}));
        std::vector<sim::NetNamespace*> out;
        EXPECT_TRUE(port(host, "sb", "198.18.50.1", "p0"));
        for (int i = 0; i < count; ++i) {
            m_devices.push_back(std::make_unique<sim::NetNamespace>());
            sim::NetNamespace& dev = *m_devices.back();
            EXPECT_TRUE(dev.create());
            EXPECT_TRUE(port(dev, "e0", bridgeDevIp(i), "p" + std::to_string(i + 1)));
            out.push_back(&dev);
        }
        return out;
    }

    static std::string hostIf(int k) { return "s" + std::to_string(k); }
    static std::string hostIp(int k) { return "198.18." + std::to_string(k) + ".1"; }
    static std::string devIp(int k) { return "198.18." + std::to_string(k) + ".2"; }
    static std::string bridgeDevIp(int i) { return "198.18.50." + std::to_string(i + 2); }

    // Runs `f` on this thread inside a namespace.
    template <class F>
    auto inside(const sim::NetNamespace& ns, F&& f)
    {
        sim::NetnsScope scope(ns);
        EXPECT_TRUE(scope.ok());
        return f();
    }

    sim::NetNamespace host;

private:
    // A veth pair from `ns` (end `inner` with the address, /24) to a port of
    // the bridge.
    bool port(const sim::NetNamespace& ns, const std::string& inner, const std::string& ip,
              const std::string& bridgePort)
    {
        return ns.ip({"link", "add", inner, "type", "veth", "peer", "name", bridgePort, "netns", m_bridge->name()})
            && ns.ip({"addr", "add", ip + "/24", "dev", inner}) && ns.ip({"link", "set", inner, "up"})
            && m_bridge->ip({"link", "set", bridgePort, "master", "br0"})
            && m_bridge->ip({"link", "set", bridgePort, "up"});
    }

    std::vector<std::unique_ptr<sim::NetNamespace>> m_devices;
    std::unique_ptr<sim::NetNamespace> m_bridge;
};

using Found = sim::DiscoveryCollector;
using sim::eventually;

} // namespace search_test
