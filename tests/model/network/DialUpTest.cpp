// PPPoE and DDNS: PPPoEParam, DDNSParam, the strict DDNSProvider, DDNSInfo and
// the Korvel DDNS records with their fixed-size texts.

#include <gtest/gtest.h>

#include <string>

#include "DDNSInfo.h"
#include "DDNSParam.h"
#include "DDNSProvider.h"
#include "KorvelDDNSAbility.h"
#include "KorvelDDNSParam.h"
#include "NetworkTestSupport.h"
#include "PPPoEParam.h"

using namespace rt;

namespace {
// k64 and k32 are exactly at the lengths the Korvel records accept for their fixed-size texts, and
// k65 and k33 are one character longer. Each uses its own fill letter, so a failed comparison
// shows which string reached the field.
const std::string k64(64, 'd');
const std::string k65(65, 'e');
const std::string k32(32, 'c');
const std::string k33(33, 'f');

// Every provider built here has the host name "members.example". Cases that start from it can then
// tell whether a failed read overwrote HostName or left it alone.
DDNSProvider provider(int id, const char* name)
{
    DDNSProvider p;
    p.setProviderId(id);
    p.setProviderName(name);
    p.setHostName("members.example");
    return p;
}
} // namespace

TEST(DialUp, EdgeCases)
{
    // An element with no attributes resets every field to its default rather than keeping earlier
    // values: the enable flag set to true and the old password both come back false and empty.
    runReadCases<PPPoEParam>({
        {"no attributes: off, empty account", [](PPPoEParam& p) {
             p.setPPPoEEnableFlag(true);
             p.setPPPoEPassword("old");
         },
         "<PPPoEParam />", true,
         [](const PPPoEParam& p) {
             EXPECT_FALSE(p.getPPPoEEnableFlag());
             EXPECT_EQ(p.getPPPoEUserName(), "");
             EXPECT_EQ(p.getPPPoEPassword(), "");
         }},
    });

    // No provider is chosen until one is set; the -1 survives a round trip,
    // but an element without the id reads 0.
    EXPECT_EQ(DDNSParam().getDDNSProviderId(), -1);
    // The two ways of reading the id disagree. Writing a default DDNSParam emits its -1, and
    // reading that back replaces the 5 set beforehand. An element that lacks DDNSProviderId yields
    // 0, not the constructor's -1.
    runReadCases<DDNSParam>({
        {"the written default reads back -1", [](DDNSParam& p) { p.setDDNSProviderId(5); }, written(DDNSParam()),
         true, [](const DDNSParam& p) { EXPECT_EQ(p.getDDNSProviderId(), -1); }},
        {"a missing id reads 0", {}, "<DDNSParam DDNSAccounts=\"me\" DDNSNetworkCardName=\"eth0\" />", true,
         [](const DDNSParam& p) {
             EXPECT_EQ(p.getDDNSProviderId(), 0);
             EXPECT_EQ(p.getDDNSAccounts(), "me");
             EXPECT_EQ(p.getDDNSNetworkCardName(), "eth0");
         }},
    });
    // DDNSHostName is absent from the element, so it reads as an empty string, while the id and
    // the command present in the element are taken.
    runReadCases<DDNSInfo>({
        {"id, host and command", {}, "<DDNSInfo DDNSProviderId=\"3\" DDNSCommand=\"update\" />", true,
         [](const DDNSInfo& i) {
             EXPECT_EQ(i.getDDNSProviderId(), 3);
             EXPECT_EQ(i.getDDNSHostName(), "");
             EXPECT_EQ(i.getDDNSCommand(), "update");
         }},
    });

    // The limits: 64 and 32 characters are kept whole.
    runWriteCases<KorvelDDNSParam>({
        {"64 and 32 characters",
         [] {
             KorvelDDNSParam p;
             p.setDDNSEnableFlag(true);
             // The setters return a bool. At exactly 64 and 32 characters they return true and
             // store the whole text, which the expected output repeats in full.
             EXPECT_TRUE(p.setDDNSDomainName(k64.c_str()));
             EXPECT_TRUE(p.setNetWorkCardName(k32.c_str()));
             return p;
         },
         "<KorvelDDNSParam DDNSEnableFlag=\"true\" DDNSDomainName=\"" + k64 + "\" NetWorkCardName=\"" + k32 +
             "\" />\n"},
        {"over the limits nothing is taken",
         [] {
             KorvelDDNSParam p;
             // A 65-character domain, a 33-character card name and a null pointer are all refused
             // with false, and the fresh record keeps its empty texts. The enable flag was never
             // set here, so it is written as false.
             EXPECT_FALSE(p.setDDNSDomainName(k65.c_str()));
             EXPECT_FALSE(p.setNetWorkCardName(k33.c_str()));
             EXPECT_FALSE(p.setNetWorkCardName(nullptr));
             return p;
         },
         "<KorvelDDNSParam DDNSEnableFlag=\"false\" DDNSDomainName=\"\" NetWorkCardName=\"\" />\n"},
    });
    runWriteCases<KorvelDDNSAbility>({
        {"64 characters", [] {
             KorvelDDNSAbility a;
             // The host name has the same 64-character limit. The refused 65-character call that
             // follows leaves the earlier 64-character value, and that is the one written.
             EXPECT_TRUE(a.setKorvelDDNSHostName(k64.c_str()));
             EXPECT_FALSE(a.setKorvelDDNSHostName(k65.c_str()));
             return a;
         },
         "<KorvelDDNSAbility IsSupportKorvelDDNS=\"false\" KorvelDDNSHostName=\"" + k64 + "\" />\n"},
    });
    // Seeds both texts with known values, so each read case can tell a field that was kept from
    // one that was emptied or replaced.
    const auto holdsNames = [](KorvelDDNSParam& p) {
        p.setDDNSDomainName("old.example");
        p.setNetWorkCardName("eth1");
    };
    runReadCases<KorvelDDNSParam>({
        {"over-long texts leave the fields as they were", holdsNames,
         "<KorvelDDNSParam DDNSEnableFlag=\"true\" DDNSDomainName=\"" + k65 + "\" NetWorkCardName=\"" + k33 + "\" />",
         true,
         [](const KorvelDDNSParam& p) {
             // The flag is read even though both texts in the same element were refused, and each
             // refused text keeps its prior value rather than becoming empty.
             EXPECT_TRUE(p.getDDNSEnableFlag());
             EXPECT_STREQ(p.getDDNSDomainName(), "old.example");
             EXPECT_STREQ(p.getNetWorkCardName(), "eth1");
         }},
        {"exactly at the limits they are taken", holdsNames,
         "<KorvelDDNSParam DDNSDomainName=\"" + k64 + "\" NetWorkCardName=\"" + k32 + "\" />", true,
         [](const KorvelDDNSParam& p) {
             EXPECT_EQ(p.getDDNSDomainName(), k64);
             EXPECT_EQ(p.getNetWorkCardName(), k32);
         }},
        {"missing texts empty the fields; the other record's spelling is ignored", holdsNames,
         "<KorvelDDNSParam DDNSNetworkCardName=\"eth0\" />", true,
         [](const KorvelDDNSParam& p) {
             // A missing attribute empties its field, unlike an over-long one. DDNSNetworkCardName
             // is the attribute name DDNSParam uses, and this record does not recognise it, so
             // NetWorkCardName is treated as missing.
             EXPECT_STREQ(p.getDDNSDomainName(), "");
             EXPECT_STREQ(p.getNetWorkCardName(), "");
         }},
        {"a fresh record stays empty", {}, "<KorvelDDNSParam DDNSDomainName=\"" + k65 + "\" />", true,
         [](const KorvelDDNSParam& p) { EXPECT_STREQ(p.getDDNSDomainName(), ""); }},
    });
    runReadCases<KorvelDDNSAbility>({
        {"over-long host name", [](KorvelDDNSAbility& a) { a.setKorvelDDNSHostName("h"); },
         "<KorvelDDNSAbility IsSupportKorvelDDNS=\"true\" KorvelDDNSHostName=\"" + k65 + "\" />", true,
         [](const KorvelDDNSAbility& a) {
             EXPECT_TRUE(a.getIsSupportKorvelDDNS());
             // As in KorvelDDNSParam, the over-long host name is refused and "h" stays, while
             // IsSupportKorvelDDNS from the same element is still read.
             EXPECT_STREQ(a.getKorvelDDNSHostName(), "h");
         }},
    });
    KorvelDDNSParam korvel;
    holdsNames(korvel);
    // The copy constructor carries the stored text across and keeps domain type 5021, the number
    // the registry samples list for KorvelDDNSParam.
    KorvelDDNSParam korvelCopy(korvel);
    EXPECT_STREQ(korvelCopy.getDDNSDomainName(), "old.example");
    EXPECT_EQ(korvelCopy.getDomainType(), 5021);

    // The strict provider: each value is stored as it is read; the first
    // missing one ends the read with its line.
    runReadCases<DDNSProvider>({
        {"no HostName", [](DDNSProvider& p) { p = provider(1, "old"); },
         "<DDNSProvider ProviderId=\"4\" ProviderName=\"dyn\" />", false,
         [](const DDNSProvider& p) {
             // Attributes are read in order: ProviderId, then ProviderName, then HostName. The id
             // and name from this element were stored before HostName was found missing, so the
             // object is left part-updated while its host name from provider() stays.
             EXPECT_EQ(p.getProviderId(), 4);
             EXPECT_EQ(p.getProviderName(), "dyn");
             EXPECT_EQ(p.getHostName(), "members.example");
         },
         "DDNSProviderXml::parseDomainXmlNode get HostName failed \n"},
        {"no ProviderId: nothing stored", [](DDNSProvider& p) { p = provider(1, "old"); },
         "<DDNSProvider ProviderName=\"dyn\" HostName=\"h\" />", false,
         [](const DDNSProvider& p) {
             // ProviderId is read first, so when it is absent the read fails before either field
             // changes.
             EXPECT_EQ(p.getProviderId(), 1);
             EXPECT_EQ(p.getProviderName(), "old");
         },
         "DDNSProviderXml::parseDomainXmlNode get ProviderId failed \n"},
        {"a present empty text and a non-number are read", {},
         "<DDNSProvider ProviderId=\"x\" ProviderName=\"\" HostName=\"h\" />", true,
         [](const DDNSProvider& p) {
             // The read succeeds even though "x" is not a number: the id becomes 0, and the
             // present but empty ProviderName is accepted.
             EXPECT_EQ(p.getProviderId(), 0);
             EXPECT_EQ(p.getHostName(), "h");
         }},
    });

    // A provider list fails as a whole and keeps what it held.
    DomainVectorContainer<DDNSProvider> providers;
    // The list holds one provider before the read. Its second input element lacks ProviderId, and
    // the read fails as a whole: even the valid first element is not added, and the held entry
    // remains.
    providers.domainList() = {provider(9, "kept")};
    std::string printed;
    EXPECT_FALSE(nt::readContainer(
        "<DDNSProviderList><DDNSProvider ProviderId=\"1\" ProviderName=\"a\" HostName=\"b\" />"
        "<DDNSProvider ProviderName=\"c\" HostName=\"d\" /></DDNSProviderList>",
        providers, printed));
    // Only the failing element's message is captured; the valid first element prints nothing.
    EXPECT_EQ(printed, "DDNSProviderXml::parseDomainXmlNode get ProviderId failed \n");
    ASSERT_EQ(providers.domainList().size(), 1u);
    EXPECT_EQ(providers.domainList()[0].getProviderName(), "kept");
    // printed held the earlier failure message, yet it comes back empty. Each call therefore
    // replaces what it captures rather than appending to it, and the empty list element clears the
    // held provider.
    EXPECT_TRUE(nt::readContainer("<DDNSProviderList />", providers, printed));
    EXPECT_TRUE(providers.domainList().empty());
    EXPECT_EQ(printed, "");
}
