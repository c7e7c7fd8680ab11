// System services, P2P and the forwarding service: SystemServiceInfo, the
// strict P2PParam and the reporting TranspondServiceParam.

#include <gtest/gtest.h>

#include "NetworkTestSupport.h"
#include "P2PParam.h"
#include "SystemServiceInfo.h"
#include "TranspondServiceParam.h"

using namespace rt;

namespace {
// Presets a P2P record whose UUID none of the XML carries, so a check can tell a kept UUID from a
// stored one.
void holdsP2P(P2PParam& p)
{
    p.setIsSupportP2P(false);
    p.setUUID("old-uuid");
}
} // namespace

// Checks how SystemServiceInfo, TranspondServiceParam and P2PParam read missing attributes. The
// first resets silently, the second prints a line per missing value yet succeeds, and the third
// fails.
TEST(SystemServices, EdgeCases)
{
    runReadCases<SystemServiceInfo>({
        {"an empty element, silently", [](SystemServiceInfo& s) {
             // The preset values are lost: an empty element reads every switch false and the
             // language id 0, returns true and prints nothing.
             s.setTelnetEnableFlag(true);
             s.setWebLanguageID(2);
         },
         "<SystemServiceInfo />", true,
         [](const SystemServiceInfo& s) {
             EXPECT_FALSE(s.getFTPEnableFlag());
             EXPECT_FALSE(s.getTelnetEnableFlag());
             EXPECT_EQ(s.getWebLanguageID(), 0);
         }},
    });
    runReadCases<TranspondServiceParam>({
        {"an empty element: one line per value, both 0, true", [](TranspondServiceParam& t) {
             t.setChannelId(4);
             t.setStatus(1);
         },
         "<TranspondServiceParam />", true,
         [](const TranspondServiceParam& t) {
             // Each missing value prints its own getProperty line and reads 0, yet the read still
             // returns true.
             EXPECT_EQ(t.getChannelId(), 0);
             EXPECT_EQ(t.getStatus(), 0);
         },
         "getProperty get ChannelId failed \ngetProperty get Status failed \n"},
        {"both there: no line", {}, "<TranspondServiceParam ChannelId=\"1\" Status=\"2\" />", true,
         [](const TranspondServiceParam& t) { EXPECT_EQ(t.getStatus(), 2); }},
    });
    runReadCases<P2PParam>({
        {"no UUID: the flag stored, the UUID kept", holdsP2P, "<P2PParam IsSupportP2P=\"true\" />", false,
         [](const P2PParam& p) {
             // IsSupportP2P is read first and stored. The missing UUID then fails the read, so the
             // UUID stays "old-uuid".
             EXPECT_TRUE(p.getIsSupportP2P());
             EXPECT_EQ(p.getUUID(), "old-uuid");
         },
         "P2PParamXml::parseDomainXmlNode get UUID failed \n"},
        {"no flag: nothing stored", holdsP2P, "<P2PParam UUID=\"new\" />", false,
         [](const P2PParam& p) { EXPECT_EQ(p.getUUID(), "old-uuid"); },
         "P2PParamXml::parseDomainXmlNode get IsSupportP2P failed \n"},
        {"an empty UUID is present", holdsP2P, "<P2PParam IsSupportP2P=\"true\" UUID=\"\" />", true,
         [](const P2PParam& p) { EXPECT_EQ(p.getUUID(), ""); }},
    });

    P2PParam empty;
    empty.setIsSupportP2P(true);
    // An empty UUID is still written as UUID="", so it counts as present and the round trip
    // succeeds.
    EXPECT_NE(written(empty).find("UUID=\"\""), std::string::npos);
    nt::expectRoundTrip(empty);

    // A list fails as a whole and keeps what it held.
    DomainVectorContainer<P2PParam> list;
    // The container holds one element preset by holdsP2P, so the check can see whether the failed
    // read replaced it.
    list.domainList().resize(1);
    holdsP2P(list.domainList()[0]);
    std::string printed;
    // The first child parses, but the second lacks UUID, so only one line is printed and the whole
    // list read returns false.
    EXPECT_FALSE(nt::readContainer("<P2PParamList><P2PParam IsSupportP2P=\"true\" UUID=\"a\" />"
                                   "<P2PParam IsSupportP2P=\"false\" /></P2PParamList>",
                                   list, printed));
    EXPECT_EQ(printed, "P2PParamXml::parseDomainXmlNode get UUID failed \n");
    // The container keeps its one old element with "old-uuid", so even the child that parsed is
    // not stored.
    ASSERT_EQ(list.domainList().size(), 1u);
    EXPECT_EQ(list.domainList()[0].getUUID(), "old-uuid");
}
