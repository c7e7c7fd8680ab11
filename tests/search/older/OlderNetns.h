#pragma once
// Test network of the older-protocol tests: a namespace for the searcher and
// one for the simulated device, joined by veth pairs whose ends carry
// addresses of 198.18.0.0/15 (inside the namespaces only). Adapter names of
// the searcher side map to their addresses through an injected lookup.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "AdapterAddressLookup.h"
#include "DiscoveryCollector.h"
#include "Eventually.h"
#include "NetNamespace.h"
#include "NetnsRequirement.h"

namespace older_test {

class OlderNetns : public ::testing::Test
{
protected:
    // Pair k (1, 2, ...): searcher end "h<k-1>" 198.18.k.1, device end
    // "d<k-1>" 198.18.k.2, /24.
    void SetUp() override
    {
        KV_REQUIRE_NAMESPACES();
        ASSERT_TRUE(host.create());
        ASSERT_TRUE(dev.create());
        addPair();
    }

    void addPair()
    {
        const int k = ++m_pairs;
        const std::string net = "198.18." + std::to_string(k) + ".";
        const std::string h = "h" + std::to_string(k - 1);
        const std::string d = "d" + std::to_string(k - 1);
        ASSERT_TRUE(sim::connectVeth(host, h, net + "1", dev, d, net + "2", 24));
        m_adapters[h] = net + "1";
    }

    static std::string hostIp(int k) { return "198.18." + std::to_string(k) + ".1"; }
    static std::string devIp(int k) { return "198.18." + std::to_string(k) + ".2"; }

    AdapterAddressLookup lookup() const
    {
        const auto adapters = m_adapters;
        return [adapters](const std::string& name) {
            auto it = adapters.find(name);
            return it == adapters.end() ? std::vector<std::string>() : std::vector<std::string>{it->second};
        };
    }

    sim::NetNamespace host;
    sim::NetNamespace dev;

private:
    int m_pairs = 0;
    std::map<std::string, std::string> m_adapters;
};

using Collector = sim::DiscoveryCollector;

} // namespace older_test
