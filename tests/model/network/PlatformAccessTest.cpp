// Management platforms and the heartbeat: CWMPParam, Viss3XParam,
// AlcatelSIPParam, HeartbeatParam and UploadPolicy.

#include <gtest/gtest.h>

#include "AlcatelSIPParam.h"
#include "CWMPParam.h"
#include "HeartbeatParam.h"
#include "NetworkTestSupport.h"
#include "UploadPolicy.h"
#include "Viss3XParam.h"

using namespace rt;

// Each runReadCases entry lists a case name, a preset applied to the record before the read (or {}
// for none), the XML, the expected result of the read and a check on the record afterwards. Taken
// together, the cases show that an attribute missing from the XML resets its field instead of
// keeping the preset value.
TEST(PlatformAccess, EdgeCases)
{
    runReadCases<CWMPParam>({
        {"no attributes; missing passwords empty the held ones",
         [](CWMPParam& c) {
             // The passwords and port are preset to non-empty values so the check can show that an
             // element with no attributes clears them to "" and 0 rather than keeping them.
             c.setACSPassword("a");
             c.setCPEPassword("c");
             c.setACSPort(7547);
         },
         "<CWMPParam />", true,
         [](const CWMPParam& c) {
             EXPECT_EQ(c.getACSUrl(), "");
             EXPECT_EQ(c.getACSPassword(), "");
             EXPECT_EQ(c.getCPEPassword(), "");
             EXPECT_EQ(c.getACSPort(), 0);
             EXPECT_EQ(c.getCPEListenPort(), 0);
             EXPECT_EQ(c.getInformPeriodic(), 0);
         }},
    });
    // HttpServerPort reads 70000 unchanged, unlike the 16-bit ports below, so this record holds it
    // as a full int. PuPW is preset to "pw", is absent from the XML and reads empty.
    runReadCases<Viss3XParam>({
        {"a missing PuPW empties it; the port is a full int", [](Viss3XParam& v) { v.setPuPW("pw"); },
         "<Viss3XParam HttpServerIP=\"10.1.1.1\" HttpServerPort=\"70000\" PuID=\"cam\" />", true,
         [](const Viss3XParam& v) {
             EXPECT_EQ(v.getPuPW(), "");
             EXPECT_EQ(v.getPuID(), "cam");
             EXPECT_EQ(v.getHttpServerPort(), 70000);
         }},
    });
    runReadCases<AlcatelSIPParam>({
        {"a missing PuPW empties it", [](AlcatelSIPParam& a) { a.setPuPW("pw"); },
         "<AlcatelSIPParam ServIpAddress=\"10.2.2.2\" ServPort=\"5060\" ServDomainName=\"sip.example\" />", true,
         [](const AlcatelSIPParam& a) {
             EXPECT_EQ(a.getPuPW(), "");
             EXPECT_EQ(a.getServIpAddress(), "10.2.2.2");
             EXPECT_EQ(a.getServPort(), 5060);
         }},
    });
    // HeartbeatServerPort keeps only the low 16 bits: 70000 - 65536 = 4464, and -1 wraps to 65535.
    runReadCases<HeartbeatParam>({
        {"a port keeps its low 16 bits", {}, "<HeartbeatParam HeartbeatServerPort=\"70000\" />", true,
         [](const HeartbeatParam& h) { EXPECT_EQ(h.getHeartbeatServerPort(), 4464); }},
        {"-1 reads 65535", {}, "<HeartbeatParam HeartbeatServerPort=\"-1\" />", true,
         [](const HeartbeatParam& h) { EXPECT_EQ(h.getHeartbeatServerPort(), 65535); }},
        {"the address ends in a lower-case p", [](HeartbeatParam& h) { h.setHeartbeatServerIp("10.0.0.1"); },
         "<HeartbeatParam HeartbeatServerIP=\"10.9.9.9\" HeartbeatInterval=\"30\" />", true,
         [](const HeartbeatParam& h) {
             // The XML spells HeartbeatServerIP with a capital P, which the mapper does not match,
             // so the preset address is cleared to "" while HeartbeatInterval still reads 30.
             EXPECT_EQ(h.getHeartbeatServerIp(), "");
             EXPECT_EQ(h.getHeartbeatInterval(), 30);
         }},
    });
    // UploadServerPort 65537 wraps to 65537 - 65536 = 1. IPProtoVer is preset to 2, is absent from
    // the XML and reads 0.
    runReadCases<UploadPolicy>({
        {"a port keeps its low 16 bits", [](UploadPolicy& u) { u.setIPProtoVer(2); },
         "<UploadPolicy UploadServerIP=\"10.3.3.3\" UploadServerPort=\"65537\" />", true,
         [](const UploadPolicy& u) {
             EXPECT_EQ(u.getUploadServerIP(), "10.3.3.3");
             EXPECT_EQ(u.getUploadServerPort(), 1);
             EXPECT_EQ(u.getIPProtoVer(), 0);
         }},
    });

    // 65535 is written unsigned and read back.
    HeartbeatParam beat;
    // 65535 is the top of the 16-bit range. The find shows it is printed as 65535 and not as -1,
    // and expectRoundTrip reads the text back and writes it again unchanged.
    beat.setHeartbeatServerPort(65535);
    EXPECT_NE(written(beat).find("HeartbeatServerPort=\"65535\""), std::string::npos);
    nt::expectRoundTrip(beat);
    // upload keeps port 65535 and becomes the first element of the list below, where that port is
    // checked again after the list is read back.
    UploadPolicy upload;
    upload.setUploadServerPort(65535);
    EXPECT_NE(written(upload).find("UploadServerPort=\"65535\""), std::string::npos);

    // Shared attribute names do not make the records interchangeable.
    AlcatelSIPParam sip;
    // sip shares the PuID attribute name with Viss3XParam, but the Viss3XParam mapper refuses it
    // in both directions. The write returns false and leaves the node empty, and the read returns
    // false and leaves PuID at "x".
    sip.setPuID("x");
    Node node = newNode("Viss3XParam");
    EXPECT_FALSE(virtualWrite<Viss3XParam>(sip, node));
    EXPECT_EQ(print(node), "<Viss3XParam />\n");
    EXPECT_FALSE(virtualRead<Viss3XParam>("<Viss3XParam PuID=\"y\" />", sip));
    EXPECT_EQ(sip.getPuID(), "x");

    // A list of two comes back in order.
    UploadPolicy second;
    second.setUploadEnableFlag(true);
    second.setUploadServerIP("10.4.4.4");
    DomainVectorContainer<UploadPolicy> list;
    // The container's vector is assigned directly. The first element carries port 65535 and the
    // second carries a set flag and its own address, so each element is recognisable after the
    // read.
    list.domainList() = {upload, second};
    Node listNode = newNode("UploadPolicyList");
    // The whole container is written under one list node, then printed so that readContainer can
    // parse the same text back into a fresh container.
    ASSERT_TRUE(virtualWrite<UploadPolicy>(list, listNode));
    const std::string text = print(listNode);
    DomainVectorContainer<UploadPolicy> back;
    std::string printed;
    ASSERT_TRUE(nt::readContainer(text, back, printed));
    ASSERT_EQ(back.domainList().size(), 2u);
    // Index 0 still holds upload's 65535 and index 1 holds second's address, so the read keeps the
    // written order.
    EXPECT_EQ(back.domainList()[0].getUploadServerPort(), 65535);
    EXPECT_EQ(back.domainList()[1].getUploadServerIP(), "10.4.4.4");
    // Both children are tagged with the element name.
    const auto first = text.find("\t<UploadPolicy ");
    ASSERT_NE(first, std::string::npos);
    // Searching again from first + 1 finds a second tab-indented <UploadPolicy child, so each
    // element is written as its own node tagged with the element name.
    EXPECT_NE(text.find("\t<UploadPolicy ", first + 1), std::string::npos);
}
