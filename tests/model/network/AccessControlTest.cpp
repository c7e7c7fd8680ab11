// IP filters, network privileges and 802.1x: IPFilterParam, IPAddrSegment, the
// strict NetworkPrivilegeInfo, IpRangeInfo and NetworkPrivilegeAbility, and
// Client8021x.

#include <gtest/gtest.h>

#include <memory>

#include "Client8021x.h"
#include "DomainFactory.h"
#include "DomainXmlFactory.h"
#include "IPAddrSegment.h"
#include "IPFilterParam.h"
#include "IpRangeInfo.h"
#include "NetworkPrivilegeAbility.h"
#include "NetworkPrivilegeInfo.h"
#include "NetworkTestSupport.h"

using namespace rt;

namespace {
// Every range shares the same end address; the description is what blackOf and whiteOf report, so
// tests can tell preset entries from read ones.
IpRangeInfo range(const char* begin, const char* describe)
{
    IpRangeInfo r;
    r.setBeginIpAddr(begin);
    r.setEndIpAddr("192.168.255.255");
    r.setIpDescribeInfo(describe);
    return r;
}

// Presets WorkMode 5 and one described entry in each list, so failed reads show which fields were
// overwritten.
void holdsLists(NetworkPrivilegeInfo& p)
{
    p.setWorkMode(5);
    p.setIPBlackList({range("10.0.0.1", "old black")});
    p.setIPWhiteList({range("10.0.0.2", "old white")});
}

const char* blackOf(const NetworkPrivilegeInfo& p)
{
    // Returns "" for an empty list, otherwise a pointer into the first entry's description, valid
    // only while that record lives unchanged.
    return p.getIPBlackList().empty() ? "" : p.getIPBlackList()[0].getIpDescribeInfo().c_str();
}
const char* whiteOf(const NetworkPrivilegeInfo& p)
{
    return p.getIPWhiteList().empty() ? "" : p.getIPWhiteList()[0].getIpDescribeInfo().c_str();
}

// A complete range whose description is present but empty.
constexpr const char* kRange = "<IpRangeInfo BeginIpAddr=\"1.1.1.1\" EndIpAddr=\"1.1.1.9\" IpDescribeInfo=\"\" />";
} // namespace

TEST(AccessControl, EdgeCases)
{
    // The card is "eth0" unless set, and also when an element lacks it.
    const Client8021x fresh;
    EXPECT_EQ(fresh.getVersion(), 1);
    EXPECT_EQ(fresh.getNetworkCardName(), "eth0");
    Client8021x client;
    client.setNetworkCardName("eth1");
    // The card set to "eth1" returns to "eth0" because the element lacks NetworkCardName, and
    // Version reads 0 although a new client starts at 1.
    ASSERT_TRUE(readInto("<Client8021x EnableFlag=\"true\" UserName=\"radius\" />", client));
    EXPECT_EQ(written(client), "<Client8021x EnableFlag=\"true\" Version=\"0\" UserName=\"radius\" PassWord=\"\" "
                               "NetworkCardName=\"eth0\" />\n");
    runReadCases<Client8021x>({
        {"the password attribute is PassWord", [](Client8021x& c) { c.setPassWord("old"); },
         "<Client8021x Version=\"2\" Password=\"p\" NetworkCardName=\"wlan0\" />", true,
         [](const Client8021x& c) {
             // The attribute is spelt PassWord, so Password="p" is ignored and the preset "old" is
             // cleared to empty.
             EXPECT_EQ(c.getVersion(), 2);
             EXPECT_EQ(c.getPassWord(), "");
             EXPECT_EQ(c.getNetworkCardName(), "wlan0");
         }},
    });

    // Presets one segment so the reads show that the segment list is replaced.
    const auto holdsSegment = [](IPFilterParam& f) {
        IPAddrSegment s;
        s.setBeginIP("10.0.0.1");
        f.setIPAddrList({s});
    };
    runReadCases<IPFilterParam>({
        {"no list child empties the segments", holdsSegment, "<IPFilterParam EnableFlag=\"true\" FilterType=\"1\" />",
         true,
         [](const IPFilterParam& f) {
             EXPECT_TRUE(f.getEnableFlag());
             EXPECT_EQ(f.getFilterType(), 1);
             EXPECT_TRUE(f.getIPAddrList().empty());
         }},
        {"segments of any tag; a missing version reads 0", holdsSegment,
         "<IPFilterParam><IPAddrList><Segment BeginIP=\"1.1.1.1\" EndIP=\"1.1.1.2\" /></IPAddrList></IPFilterParam>",
         true,
         [](const IPFilterParam& f) {
             // The child is tagged Segment yet read as a segment, and its missing IPProVer gives
             // 0.
             ASSERT_EQ(f.getIPAddrList().size(), 1u);
             EXPECT_EQ(f.getIPAddrList()[0].getIPProVer(), 0);
             EXPECT_EQ(f.getIPAddrList()[0].getEndIP(), "1.1.1.2");
         }},
    });

    // The strict privilege setting: both lists written, blacklist first, even
    // when empty; both required when read.
    runWriteCases<NetworkPrivilegeInfo>({
        {"two empty lists", [] { return NetworkPrivilegeInfo(); },
         "<NetworkPrivilegeInfo EnableFlag=\"false\" WorkMode=\"0\">\n"
         "\t<IPBlackList />\n"
         "\t<IPWhiteList />\n"
         "</NetworkPrivilegeInfo>\n"},
    });
    runReadCases<NetworkPrivilegeInfo>({
        {"no whitelist: false without a line, after the blacklist was stored", holdsLists,
         std::string("<NetworkPrivilegeInfo EnableFlag=\"true\" WorkMode=\"1\"><IPBlackList>") + kRange +
             "</IPBlackList></NetworkPrivilegeInfo>",
         false,
         [](const NetworkPrivilegeInfo& p) {
             // The first read expects false with no trace line, yet EnableFlag, WorkMode and the
             // blacklist's one range with its empty description were stored before the missing
             // whitelist stopped it, and the whitelist keeps its preset.
             EXPECT_TRUE(p.getEnableFlag());
             EXPECT_EQ(p.getWorkMode(), 1);
             EXPECT_STREQ(blackOf(p), "");
             EXPECT_EQ(p.getIPBlackList().size(), 1u);
             EXPECT_STREQ(whiteOf(p), "old white");
         }},
        {"no blacklist: both lists kept", holdsLists,
         "<NetworkPrivilegeInfo EnableFlag=\"true\" WorkMode=\"1\"><IPWhiteList /></NetworkPrivilegeInfo>", false,
         [](const NetworkPrivilegeInfo& p) {
             // With no blacklist the whitelist child is not read, so both preset lists stay.
             EXPECT_STREQ(blackOf(p), "old black");
             EXPECT_STREQ(whiteOf(p), "old white");
         }},
        {"a range without its description fails the record; that list is kept", holdsLists,
         std::string("<NetworkPrivilegeInfo EnableFlag=\"true\" WorkMode=\"1\"><IPBlackList>") + kRange +
             "<IpRangeInfo BeginIpAddr=\"2.2.2.2\" EndIpAddr=\"2.2.2.9\" /></IPBlackList><IPWhiteList />"
             "</NetworkPrivilegeInfo>",
         false,
         [](const NetworkPrivilegeInfo& p) {
             // WorkMode 1 is stored, but the bad second range leaves the blacklist at its preset
             // entry.
             EXPECT_EQ(p.getWorkMode(), 1);
             EXPECT_STREQ(blackOf(p), "old black");
             EXPECT_STREQ(whiteOf(p), "old white");
         },
         "IpRangeInfoXml::parseDomainXmlNode get IpDescribeInfo failed \n"},
        {"a range without its end in the whitelist", holdsLists,
         "<NetworkPrivilegeInfo EnableFlag=\"true\" WorkMode=\"1\"><IPBlackList /><IPWhiteList>"
         "<IpRangeInfo BeginIpAddr=\"2.2.2.2\" IpDescribeInfo=\"x\" /></IPWhiteList></NetworkPrivilegeInfo>",
         false,
         [](const NetworkPrivilegeInfo& p) {
             // The empty blacklist child is stored before the whitelist range fails for lack of
             // EndIpAddr, so the whitelist keeps its preset.
             EXPECT_TRUE(p.getIPBlackList().empty());
             EXPECT_STREQ(whiteOf(p), "old white");
         },
         "IpRangeInfoXml::parseDomainXmlNode get EndIpAddr failed \n"},
        {"no work mode", holdsLists, "<NetworkPrivilegeInfo EnableFlag=\"true\"><IPBlackList /><IPWhiteList />"
                                     "</NetworkPrivilegeInfo>",
         false, [](const NetworkPrivilegeInfo& p) { EXPECT_EQ(p.getWorkMode(), 5); },
         "NetworkPrivilegeInfoXml::parseDomainXmlNode get WorkMode failed \n"},
        {"no switch", holdsLists, "<NetworkPrivilegeInfo WorkMode=\"1\" />", false,
         [](const NetworkPrivilegeInfo& p) { EXPECT_EQ(p.getWorkMode(), 5); },
         "NetworkPrivilegeInfoXml::parseDomainXmlNode get EnableFlag failed \n"},
        {"a switch of 1 is present and reads false; empty descriptions are read",
         [](NetworkPrivilegeInfo& p) { p.setEnableFlag(true); },
         std::string("<NetworkPrivilegeInfo EnableFlag=\"1\" WorkMode=\"2\"><IPBlackList /><IPWhiteList>") + kRange +
             kRange + "</IPWhiteList></NetworkPrivilegeInfo>",
         true,
         [](const NetworkPrivilegeInfo& p) {
             // A missing WorkMode or EnableFlag fails the read and keeps WorkMode 5, but
             // EnableFlag "1" counts as present and reads false, and two ranges with empty
             // descriptions both load.
             EXPECT_FALSE(p.getEnableFlag());
             EXPECT_EQ(p.getIPWhiteList().size(), 2u);
         }},
    });
    // A missing SupportFlag fails the read, prints its line and leaves the preset true.
    runReadCases<NetworkPrivilegeAbility>({
        {"no SupportFlag: its line, the record unchanged", [](NetworkPrivilegeAbility& a) { a.setSupportFlag(true); },
         "<NetworkPrivilegeAbility />", false,
         [](const NetworkPrivilegeAbility& a) { EXPECT_TRUE(a.getSupportFlag()); },
         "NetworkPrivilegeAbilityXml::parseDomainXmlNode get SupportFlag failed \n"},
    });

    NetworkPrivilegeInfo full;
    full.setEnableFlag(true);
    holdsLists(full);
    // full holds EnableFlag true, WorkMode 5 and one described range in each list.
    nt::expectRoundTrip(full);

    // The ranges travel only inside NetworkPrivilegeInfo.
    EXPECT_EQ(std::unique_ptr<BaseDomain>(DomainFactory::createDomain("IpRangeInfo")), nullptr);
    // Both factories return null here: createDomain for the name IpRangeInfo and createDomainXml
    // for the id 1912; unique_ptr would own any object returned.
    EXPECT_EQ(std::unique_ptr<IDomainXml>(DomainXmlFactory::createDomainXml(1912)), nullptr);
}
