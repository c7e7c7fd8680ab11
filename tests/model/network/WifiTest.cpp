// Wi-Fi: WifiParam, WifiHotspotParam, WifiNetworkParam, WifiStateParam and
// WifiAbilityParam with its nested-only SignalQuality levels.

#include <gtest/gtest.h>

#include <memory>

#include "DomainFactory.h"
#include "DomainXmlFactory.h"
#include "NetworkTestSupport.h"
#include "SignalQuality.h"
#include "WifiAbilityParam.h"
#include "WifiHotspotParam.h"
#include "WifiNetworkParam.h"
#include "WifiParam.h"
#include "WifiStateParam.h"

using namespace rt;

namespace {
// Builds a SignalQuality level with the given id and range, for the nested list in
// WifiAbilityParam.
SignalQuality level(int id, int min, int max)
{
    SignalQuality q;
    q.setId(id);
    q.setMinlevel(min);
    q.setMaxlevel(max);
    return q;
}
} // namespace

TEST(Wifi, EdgeCases)
{
    runReadCases<WifiParam>({
        {"no attributes: off, empty network, no dynamic address",
         [](WifiParam& w) {
             // Each preset field is absent from the XML below and reads empty, false or 0 after
             // the read.
             w.setEnableFlag(true);
             w.setPassword("secret");
             w.setUseDynamicIPFlag(true);
             w.setStaticIP("10.0.0.5");
         },
         "<WifiParam />", true,
         [](const WifiParam& w) {
             EXPECT_FALSE(w.getEnableFlag());
             EXPECT_EQ(w.getSSID(), "");
             EXPECT_EQ(w.getPassword(), "");
             EXPECT_FALSE(w.getUseDynamicIPFlag());
             EXPECT_EQ(w.getStaticIP(), "");
             EXPECT_EQ(w.getDNS(), "");
         }},
    });
    runReadCases<WifiHotspotParam>({
        {"SignalQuality is a plain int here", {},
         "<WifiHotspotParam SSID=\"home\" EncryptionType=\"WPA2\" SignalQuality=\"-67\" />", true,
         [](const WifiHotspotParam& h) {
             EXPECT_EQ(h.getSSID(), "home");
             EXPECT_EQ(h.getEncryptionType(), "WPA2");
             // In this record SignalQuality is an int attribute, so -67 is read as a number and
             // not as a nested list.
             EXPECT_EQ(h.getSignalQuality(), -67);
         }},
    });
    runReadCases<WifiStateParam>({
        {"two codes", {}, "<WifiStateParam SignalQuality=\"3\" />", true,
         [](const WifiStateParam& s) {
             // ConnectState is absent and reads 0, while SignalQuality reads 3.
             EXPECT_EQ(s.getConnectState(), 0);
             EXPECT_EQ(s.getSignalQuality(), 3);
         }},
    });

    // Presets two levels and a WorkValue that none of the XML supplies.
    const auto holdsLevels = [](WifiAbilityParam& a) {
        a.setWifiSignalQualityList({level(1, 0, 49), level(2, 50, 100)});
        a.setWorkValue(9);
    };
    runReadCases<WifiAbilityParam>({
        {"no list child empties the levels", holdsLevels,
         "<WifiAbilityParam SupportFlag=\"true\" WifiVersion=\"2\" Group=\"1\" BitPosition=\"3\" />", true,
         [](const WifiAbilityParam& a) {
             EXPECT_TRUE(a.getSupportFlag());
             EXPECT_EQ(a.getWifiVersion(), 2);
             EXPECT_EQ(a.getGroup(), 1);
             EXPECT_EQ(a.getBitPosition(), 3);
             // Without a WifiSignalQualityList child the preset levels are emptied, and the absent
             // WorkValue reads 0.
             EXPECT_EQ(a.getWorkValue(), 0);
             EXPECT_TRUE(a.getWifiSignalQualityList().empty());
         }},
        {"levels of any tag, in order, from the first list only", holdsLevels,
         "<WifiAbilityParam><WifiSignalQualityList><SignalQuality Id=\"7\" Maxlevel=\"30\" />"
         "<Level Id=\"8\" MinLevel=\"31\" Minlevel=\"32\" /></WifiSignalQualityList>"
         "<WifiSignalQualityList><SignalQuality Id=\"9\" /></WifiSignalQualityList></WifiAbilityParam>",
         true,
         [](const WifiAbilityParam& a) {
             const auto& levels = a.getWifiSignalQualityList();
             ASSERT_EQ(levels.size(), 2u);
             // Only the first list is read, so the level with Id 9 is dropped. The first child has
             // no Minlevel, so it reads 0.
             EXPECT_EQ(levels[0].getId(), 7);
             EXPECT_EQ(levels[0].getMinlevel(), 0);
             EXPECT_EQ(levels[0].getMaxlevel(), 30);
             EXPECT_EQ(levels[1].getId(), 8);
             // The child tagged Level is still read. It carries both MinLevel and Minlevel, and
             // only the lower-case one, 32, is stored.
             EXPECT_EQ(levels[1].getMinlevel(), 32);
         }},
        {"an empty list element", holdsLevels, "<WifiAbilityParam><WifiSignalQualityList /></WifiAbilityParam>",
         true, [](const WifiAbilityParam& a) { EXPECT_TRUE(a.getWifiSignalQualityList().empty()); }},
        {"a capital L is another attribute", {},
         "<WifiAbilityParam><WifiSignalQualityList><SignalQuality MinLevel=\"5\" />"
         "</WifiSignalQualityList></WifiAbilityParam>",
         true,
         [](const WifiAbilityParam& a) {
             ASSERT_EQ(a.getWifiSignalQualityList().size(), 1u);
             // MinLevel with a capital L is not matched, so Minlevel stays at 0.
             EXPECT_EQ(a.getWifiSignalQualityList()[0].getMinlevel(), 0);
         }},
    });

    // The levels come back in order; copies take them all.
    WifiAbilityParam ability;
    holdsLevels(ability);
    ability.setWifiDeviceName("wlan0");
    // The round trip writes and reads back both levels in order, along with the device name.
    nt::expectRoundTrip(ability);
    // The copy constructor copies the nested levels, and each level keeps SignalQuality's type id,
    // 427 as this test expects.
    WifiAbilityParam copy(ability);
    EXPECT_EQ(copy.getWifiSignalQualityList().size(), 2u);
    EXPECT_EQ(copy.getWifiSignalQualityList()[1].getDomainType(), 427);

    // The levels travel only inside WifiAbilityParam: the registry neither
    // makes them by name nor maps them by type id.
    EXPECT_EQ(std::unique_ptr<BaseDomain>(DomainFactory::createDomain("SignalQuality")), nullptr);
    // The unique_ptr takes whatever createDomain returns, so the check can compare it with
    // nullptr. Neither the level's name nor its list name creates a record.
    EXPECT_EQ(std::unique_ptr<BaseDomain>(DomainFactory::createDomain("SignalQualityList")), nullptr);
    // No XML mapper is made for the type id 427, and getDomainName finds no name for it either.
    EXPECT_EQ(std::unique_ptr<IDomainXml>(DomainXmlFactory::createDomainXml(427)), nullptr);
    std::string name;
    EXPECT_FALSE(getDomainName(427, name));
}
