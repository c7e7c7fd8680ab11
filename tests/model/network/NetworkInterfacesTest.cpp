// Network interfaces and MTU: NetworkParam, NetworkCardStatus,
// NetworkCardAbility, NetworkAbility and MTUParam.

#include <gtest/gtest.h>

#include "MTUParam.h"
#include "NetworkAbility.h"
#include "NetworkCardAbility.h"
#include "NetworkCardStatus.h"
#include "NetworkParam.h"
#include "NetworkTestSupport.h"

using namespace rt;

namespace {
// Builds a card ability carrying only an id and a name.
NetworkCardAbility card(int id, const char* name)
{
    NetworkCardAbility c;
    c.setNetWorkCardId(id);
    c.setNetWorkCardName(name);
    return c;
}
} // namespace

TEST(NetworkInterfaces, EdgeCases)
{
    // AutoGetIpFlag, LocalIp and IPProtoVer are missing from the element, so they reset to false,
    // "" and 0 instead of keeping the values set before. The card id and gateway that are present
    // are taken.
    runReadCases<NetworkParam>({
        {"missing flag, address and version reset the fields",
         [](NetworkParam& p) {
             p.setAutoGetIpFlag(true);
             p.setLocalIp("10.0.0.2");
             p.setIPProtoVer(1);
         },
         "<NetworkParam NetworkCardId=\"2\" Gateway=\"10.0.0.1\" />", true,
         [](const NetworkParam& p) {
             EXPECT_EQ(p.getNetworkCardId(), 2);
             EXPECT_FALSE(p.getAutoGetIpFlag());
             EXPECT_EQ(p.getLocalIp(), "");
             EXPECT_EQ(p.getIPProtoVer(), 0);
             EXPECT_EQ(p.getGateway(), "10.0.0.1");
         }},
        {"TRUE reads true, 1 reads false", [](NetworkParam& p) { p.setAutoGetIpFlag(true); },
         "<NetworkParam AutoGetDNSFlag=\"TRUE\" AutoGetIpFlag=\"1\" />", true,
         [](const NetworkParam& p) {
             // "TRUE" is accepted as true, but "1" reads as false and overrides the true set
             // beforehand.
             EXPECT_TRUE(p.getAutoGetDNSFlag());
             EXPECT_FALSE(p.getAutoGetIpFlag());
         }},
    });
    runReadCases<NetworkCardAbility>({
        {"the id is spelled with a capital W", [](NetworkCardAbility& c) { c.setNetWorkCardId(5); },
         "<NetworkCardAbility NetworkCardId=\"3\" NetWorkCardName=\"eth1\" SupportPOEConfigFlag=\"true\" />", true,
         [](const NetworkCardAbility& c) {
             // This record reads only NetWorkCardId. The NetworkCardId attribute is ignored, so
             // the id resets from 5 to 0 while the name and the POE flag are read.
             EXPECT_EQ(c.getNetWorkCardId(), 0);
             EXPECT_EQ(c.getNetWorkCardName(), "eth1");
             EXPECT_TRUE(c.getSupportPOEConfigFlag());
         }},
    });
    runReadCases<NetworkCardStatus>({
        {"here the id is spelled with a lower-case w", [](NetworkCardStatus& s) { s.setNetworkCardId(5); },
         "<NetworkCardStatus NetWorkCardId=\"3\" Speed=\"1000\" IPConflictedFlag=\"true\" />", true,
         [](const NetworkCardStatus& s) {
             // NetworkCardStatus is the reverse: it reads only NetworkCardId, so NetWorkCardId="3"
             // is ignored and the id resets from 5 to 0.
             EXPECT_EQ(s.getNetworkCardId(), 0);
             EXPECT_EQ(s.getSpeed(), 1000);
             EXPECT_TRUE(s.getIPConflictedFlag());
         }},
    });

    // Seeds three cards so each case can show whether the list was kept, emptied or replaced.
    const auto holdsThree = [](NetworkAbility& a) {
        a.setNetworkCardAbilityList({card(0, "eth0"), card(1, "eth1"), card(2, "wlan0")});
    };
    runReadCases<NetworkAbility>({
        {"no list child empties the list", holdsThree, "<NetworkAbility NetworkCardNum=\"3\" />", true,
         [](const NetworkAbility& a) {
             // Without a list child the list is emptied, not kept, while the count is taken as
             // written even though it no longer matches.
             EXPECT_EQ(a.getNetworkCardNum(), 3);
             EXPECT_TRUE(a.getNetworkCardAbilityList().empty());
         }},
        {"entries of any tag, only the first list, the count as stated", holdsThree,
         "<NetworkAbility NetworkCardNum=\"4\"><NetworkCardAbilityList>"
         "<NetworkCardAbility NetWorkCardId=\"7\" /><Card NetWorkCardName=\"eth9\" />"
         "</NetworkCardAbilityList><NetworkCardAbilityList><NetworkCardAbility NetWorkCardId=\"8\" />"
         "</NetworkCardAbilityList></NetworkAbility>",
         true,
         [](const NetworkAbility& a) {
             // The count stays 4 with only two entries, because it is never checked against the
             // list. The entry tagged Card is still read, and the second NetworkCardAbilityList is
             // ignored, so card 8 never appears.
             EXPECT_EQ(a.getNetworkCardNum(), 4);
             ASSERT_EQ(a.getNetworkCardAbilityList().size(), 2u);
             EXPECT_EQ(a.getNetworkCardAbilityList()[0].getNetWorkCardId(), 7);
             EXPECT_EQ(a.getNetworkCardAbilityList()[1].getNetWorkCardName(), "eth9");
         }},
    });
    runReadCases<MTUParam>({
        {"a missing value reads 0", [](MTUParam& m) { m.setMTUValue(1500); }, "<MTUParam />", true,
         [](const MTUParam& m) { EXPECT_EQ(m.getMTUValue(), 0); }},
    });

    // A count that disagrees with the list survives the round trip, as does a
    // list element with no entries.
    NetworkAbility ability;
    // The count 4 deliberately disagrees with the two cards, and the round trip keeps both as they
    // are.
    ability.setNetworkCardNum(4);
    ability.setNetworkCardAbilityList({card(0, "eth0"), card(1, "eth1")});
    nt::expectRoundTrip(ability);
    nt::expectRoundTrip(NetworkAbility());
    NetworkAbility copy;
    copy = ability;
    // The assigned copy keeps type 199 and its entries keep type 202, the numbers listed for
    // NetworkAbility and NetworkCardAbility in the registry samples.
    EXPECT_EQ(copy.getDomainType(), 199);
    EXPECT_EQ(copy.getNetworkCardAbilityList().size(), 2u);
    EXPECT_EQ(copy.getNetworkCardAbilityList()[1].getDomainType(), 202);
}
