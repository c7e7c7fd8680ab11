/*
 * Checks the DeviceNetwork record: what a new record holds, how its text setters treat texts at,
 * over and below their limit, copying, field-by-field equality, and reset. kTextFields pairs each
 * text field's setter and getter, as member pointers, with its character limit. This lets the text
 * tests run the same steps over all six fields and name the failing one through SCOPED_TRACE.
 * sample() returns a record with every field set away from its default, and the copy and equality
 * tests start from it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "DeviceNetwork.h"

namespace {

using TextSetter = bool (DeviceNetwork::*)(const char*);
using TextGetter = const char* (DeviceNetwork::*)() const;

// One row per text field: a label for failure messages, the setter and getter called through
// member pointers, and the longest text in characters that the setter accepts.
struct TextField
{
    const char* name;
    TextSetter set;
    TextGetter get;
    // The shorter-text test also reads the byte at index limit, where a full-length text's
    // terminator sits, so each field must hold at least limit + 1 bytes.
    std::size_t limit;
};

const TextField kTextFields[] = {
    {"device ID", &DeviceNetwork::setDeviceId, &DeviceNetwork::getDeviceId, 32},
    {"IP", &DeviceNetwork::setLocalIp, &DeviceNetwork::getLocalIp, 48},
    {"mask", &DeviceNetwork::setLocalSubnetMask, &DeviceNetwork::getLocalSubnetMask, 48},
    {"gateway", &DeviceNetwork::setGateway, &DeviceNetwork::getGateway, 48},
    {"preferred DNS", &DeviceNetwork::setPrimaryDNSIp, &DeviceNetwork::getPrimaryDNSIp, 48},
    {"alternate DNS", &DeviceNetwork::setSpareDNSIp, &DeviceNetwork::getSpareDNSIp, 48},
};

DeviceNetwork sample()
{
    DeviceNetwork n;
    n.setDeviceId("DEV-0001");
    n.setNetId(3);
    n.setAutoGetIpFlag(true);
    // Mixed-case IPv6 text; the equality cases compare it with the same address written in the
    // opposite case.
    n.setLocalIp("fe80::a:B:c");
    n.setLocalSubnetMask("255.255.255.0");
    n.setGateway("192.168.1.1");
    n.setAutoGetDNSFlag(true);
    n.setPrimaryDNSIp("8.8.8.8");
    n.setSpareDNSIp("8.8.4.4");
    n.setControlPort(30001);
    n.setRegisterPort(5);
    n.setHttpPort(80);
    n.setIPProtoVer(2);
    n.setAdapterType(7);
    return n;
}

} // namespace

TEST(DeviceNetwork, NewRecordHoldsTheDefaults)
{
    DeviceNetwork n;
    for (const auto& f : kTextFields)
        EXPECT_STREQ((n.*f.get)(), "") << f.name;
    EXPECT_EQ(n.getNetId(), 0);
    EXPECT_FALSE(n.getAutoGetIpFlag());
    EXPECT_FALSE(n.getAutoGetDNSFlag());
    EXPECT_EQ(n.getControlPort(), 0);
    EXPECT_EQ(n.getRegisterPort(), 0);
    EXPECT_EQ(n.getHttpPort(), 0);
    // Unlike the other numbers, IP version and adapter type start at 1 rather than 0.
    EXPECT_EQ(n.getIPProtoVer(), 1);
    EXPECT_EQ(n.getAdapterType(), 1);
}

TEST(DeviceNetwork, TextSettersTakeUpToTheirLimitAndRefuseMore)
{
    for (const auto& f : kTextFields) {
        SCOPED_TRACE(f.name);
        DeviceNetwork n;
        // Setting "old" before each refused input shows that a refusal leaves the stored text as
        // it was rather than clearing it.
        ASSERT_TRUE((n.*f.set)("old"));
        // For the device ID this is 32 characters accepted and then 33 refused; for the five
        // address fields it is 48 and 49.
        const std::string atLimit(f.limit, '7');
        EXPECT_TRUE((n.*f.set)(atLimit.c_str()));
        EXPECT_EQ(std::string((n.*f.get)()), atLimit);
        ASSERT_TRUE((n.*f.set)("old"));
        const std::string over(f.limit + 1, '8');
        EXPECT_FALSE((n.*f.set)(over.c_str()));
        EXPECT_STREQ((n.*f.get)(), "old");
        // A null pointer is refused as well, not stored as an empty text.
        EXPECT_FALSE((n.*f.set)(nullptr));
        EXPECT_STREQ((n.*f.get)(), "old");
    }
}

TEST(DeviceNetwork, AShorterTextLeavesNoBytesOfTheLongerOne)
{
    for (const auto& f : kTextFields) {
        SCOPED_TRACE(f.name);
        DeviceNetwork n;
        ASSERT_TRUE((n.*f.set)("ABCDEFGH"));
        ASSERT_TRUE((n.*f.set)("XY"));
        const char* array = (n.*f.get)();
        EXPECT_STREQ(array, "XY");
        // After "ABCDEFGH" and then "XY", bytes 3 to 7 would still hold "DEFGH" if only the new
        // text and its terminator were copied, so every byte from index 2 up to the limit must be
        // zero.
        for (std::size_t i = 2; i <= f.limit; ++i)
            EXPECT_EQ(array[i], 0) << "byte " << i;
    }
}

TEST(DeviceNetwork, CopiesCompareEqualAndSelfAssignmentChangesNothing)
{
    const DeviceNetwork a = sample();
    DeviceNetwork b(a);
    EXPECT_TRUE(b == a);
    DeviceNetwork c;
    c = a;
    EXPECT_TRUE(c == a);
    // Assigning c through a reference to itself must leave every field intact, checked against a
    // and by two direct reads.
    DeviceNetwork& self = c;
    c = self;
    EXPECT_TRUE(c == a);
    EXPECT_STREQ(c.getLocalIp(), "fe80::a:B:c");
    EXPECT_EQ(c.getAdapterType(), 7);
}

TEST(DeviceNetwork, EqualityRules)
{
    struct Case
    {
        const char* name;
        void (*change)(DeviceNetwork&);
        bool equal;
    };
    const Case cases[] = {
        {"gateway 192.168.1.01", [](DeviceNetwork& n) { n.setGateway("192.168.1.01"); }, false},
        {"IPv6 text in other case", [](DeviceNetwork& n) { n.setLocalIp("FE80::A:b:C"); }, true},
        {"DNS in other case", [](DeviceNetwork& n) { n.setPrimaryDNSIp("8.8.8.8"); }, true},
        {"device ID in other case", [](DeviceNetwork& n) { n.setDeviceId("dev-0001"); }, false},
        {"network ID", [](DeviceNetwork& n) { n.setNetId(4); }, false},
        {"DHCP flag", [](DeviceNetwork& n) { n.setAutoGetIpFlag(false); }, false},
        {"DNS flag", [](DeviceNetwork& n) { n.setAutoGetDNSFlag(false); }, false},
        {"HTTP port", [](DeviceNetwork& n) { n.setHttpPort(8080); }, false},
        {"register port", [](DeviceNetwork& n) { n.setRegisterPort(6); }, false},
        {"IP version", [](DeviceNetwork& n) { n.setIPProtoVer(1); }, false},
        {"adapter type", [](DeviceNetwork& n) { n.setAdapterType(1); }, false},
        {"alternate DNS", [](DeviceNetwork& n) { n.setSpareDNSIp(""); }, false},
    };
    for (const auto& c : cases) {
        // A fresh sample for each case, compared with another fresh one, keeps every change apart
        // from the others.
        DeviceNetwork changed = sample();
        c.change(changed);
        EXPECT_EQ(changed == sample(), c.equal) << c.name;
    }
}

TEST(DeviceNetwork, EqualityLooksOnlyUpToTheTerminator)
{
    // Two ways to reach the text "AB": straight, and over a longer text.
    DeviceNetwork a;
    // Record b reaches the same device ID and gateway after holding longer texts, so equality must
    // not depend on what those texts once filled.
    a.setDeviceId("AB");
    a.setGateway("1.1.1.1");
    DeviceNetwork b;
    b.setDeviceId("ABCDEFGHIJ");
    b.setDeviceId("AB");
    b.setGateway("10.10.10.10");
    b.setGateway("1.1.1.1");
    EXPECT_TRUE(a == b);
}

TEST(DeviceNetwork, ResetRestoresTheDefaults)
{
    DeviceNetwork n = sample();
    // After reset the record must equal a default-constructed one in every field, including the IP
    // version and adapter type of 1.
    n.reset();
    EXPECT_TRUE(n == DeviceNetwork());
}
