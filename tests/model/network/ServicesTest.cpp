// NTP, FTP, the web server and RTSP: NTPParam, FTPParam on the alarm action
// base, WebServerInfo and RtspUrl.

#include <gtest/gtest.h>

#include "AlarmActionParam.h"
#include "FTPParam.h"
#include "NTPParam.h"
#include "NetworkTestSupport.h"
#include "RtspUrl.h"
#include "WebServerInfo.h"

using namespace rt;

// Checks FTPParam together with the alarm action fields it carries, the 16-bit ports of FTP and
// NTP, and list handling for WebServerInfo.
TEST(Services, EdgeCases)
{
    // The default FTPParam writes the action attributes first, with ActionType 7 and ActionID 1,
    // then its own defaults: work path "/", IPProtoVer 1 and image values 2, 1 and 1.
    runWriteCases<FTPParam>({
        {"default: the action's attributes first, type 7 and id 1", [] { return FTPParam(); },
         "<FTPParam ActionType=\"7\" ActionID=\"1\" ActionName=\"\" FTPEnableFlag=\"false\" FTPServerAddr=\"\" "
         "FTPServerPort=\"0\" FTPUserName=\"\" FTPPassword=\"\" FTPServerWorkPath=\"/\" IPProtoVer=\"1\" "
         "ImageQuality=\"2\" ImageNum=\"1\" ImageInterval=\"1\" />\n"},
    });
    // NTPParam's default IPProtoVer is 0, unlike FTPParam's 1.
    EXPECT_NE(written(NTPParam()).find("IPProtoVer=\"0\""), std::string::npos);

    runReadCases<FTPParam>({
        {"no attributes: every default is lost", {}, "<FTPParam />", true,
         [](const FTPParam& f) {
             // An empty element resets every field to 0 or "", including the inherited action type
             // and id and the "/" work path. The record keeps its type id, 134 as this test
             // expects.
             EXPECT_EQ(f.getActionType(), 0);
             EXPECT_EQ(f.getActionID(), 0);
             EXPECT_EQ(f.getActionName(), "");
             EXPECT_EQ(f.getFTPServerWorkPath(), "");
             EXPECT_EQ(f.getFTPServerPort(), 0);
             EXPECT_EQ(f.getIPProtoVer(), 0);
             EXPECT_EQ(f.getImageQuality(), 0);
             EXPECT_EQ(f.getImageNum(), 0);
             EXPECT_EQ(f.getImageInterval(), 0);
             EXPECT_EQ(f.getDomainType(), 134);
         }},
        {"the action type is carried as it comes; the port keeps its low bits", {},
         "<FTPParam ActionType=\"3\" FTPServerPort=\"70000\" FTPServerWorkPath=\"/up\" />", true,
         [](const FTPParam& f) {
             // ActionType 3 is stored as read even though an FTP upload defaults to 7.
             // FTPServerPort 70000 keeps its low 16 bits: 70000 - 65536 = 4464.
             EXPECT_EQ(f.getActionType(), 3);
             EXPECT_EQ(f.getFTPServerPort(), 4464);
             EXPECT_EQ(f.getFTPServerWorkPath(), "/up");
         }},
    });
    runReadCases<NTPParam>({
        {"123 and TRUE", {}, "<NTPParam NTPEnableFlag=\"TRUE\" NTPPort=\"123\" />", true,
         [](const NTPParam& n) {
             // Only the text "TRUE" reads true here. The next case shows that "1" reads false.
             EXPECT_TRUE(n.getNTPEnableFlag());
             EXPECT_EQ(n.getNTPPort(), 123);
         }},
        {"-1 and 1", {}, "<NTPParam NTPEnableFlag=\"1\" NTPPort=\"-1\" />", true,
         [](const NTPParam& n) {
             EXPECT_FALSE(n.getNTPEnableFlag());
             // -1 wraps to 65535 in the 16-bit NTP port.
             EXPECT_EQ(n.getNTPPort(), 65535);
         }},
        {"a missing port reads 0", [](NTPParam& n) { n.setNTPPort(123); }, "<NTPParam NTPIp=\"pool\" />", true,
         [](const NTPParam& n) { EXPECT_EQ(n.getNTPPort(), 0); }},
    });
    runReadCases<WebServerInfo>({
        {"a full int port", {}, "<WebServerInfo WebServerPort=\"70000\" />", true,
         [](const WebServerInfo& w) { EXPECT_EQ(w.getWebServerPort(), 70000); }},
    });
    runReadCases<RtspUrl>({
        {"rule and example", [](RtspUrl& r) { r.setUrlExample("old"); }, "<RtspUrl UrlRule=\"rtsp://ip/ch\" />", true,
         [](const RtspUrl& r) {
             EXPECT_EQ(r.getUrlRule(), "rtsp://ip/ch");
             // The preset example "old" is absent from the XML and reads "".
             EXPECT_EQ(r.getUrlExample(), "");
         }},
    });

    // Ports of 65535 and the FTP action survive the round trip.
    NTPParam ntp;
    ntp.setNTPPort(65535);
    EXPECT_NE(written(ntp).find("NTPPort=\"65535\""), std::string::npos);
    nt::expectRoundTrip(ntp);
    FTPParam ftp;
    ftp.setActionName("upload");
    ftp.setFTPServerPort(65535);
    ftp.setFTPPassword("pw");
    nt::expectRoundTrip(ftp);
    WebServerInfo web;
    // 70000 can round trip only because this port is not limited to 16 bits.
    web.setWebServerPort(70000);
    nt::expectRoundTrip(web);

    // Copies take the action's fields and keep the target's type id.
    const FTPParam copy(ftp);
    // The copy constructor takes the action's name along with the FTP fields and keeps type id
    // 134.
    EXPECT_EQ(copy.getDomainType(), 134);
    EXPECT_EQ(copy.getActionName(), "upload");
    FTPParam assigned;
    assigned.setActionType(9);
    assigned = ftp;
    // Assignment overwrites the preset ActionType 9 with ftp's 7, so the inherited action fields
    // are copied too.
    EXPECT_EQ(assigned.getActionType(), 7);
    EXPECT_EQ(written(assigned), written(ftp));

    // A list of three, and children of other tags.
    DomainVectorContainer<WebServerInfo> webs;
    // Three elements, with a default one in the middle, so the write has to produce one child per
    // element.
    webs.domainList() = {web, WebServerInfo(), web};
    Node listNode = newNode("WebServerInfoList");
    ASSERT_TRUE(virtualWrite<WebServerInfo>(webs, listNode));
    std::vector<Node> children;
    // getChildNodes fills children with the list node's children. There are three, and the last is
    // tagged with the element name.
    ASSERT_TRUE(listNode->getChildNodes(children));
    ASSERT_EQ(children.size(), 3u);
    std::string tag;
    children[2]->getName(tag);
    EXPECT_EQ(tag, "WebServerInfo");
    std::string printed;
    // The children are tagged Web and X, yet both are read as WebServerInfo. The result has 2
    // elements, not 3 + 2, so the read replaces the three held ones. X has no port and reads as a
    // default.
    ASSERT_TRUE(nt::readContainer("<WebServerInfoList><Web WebServerPort=\"8\" /><X /></WebServerInfoList>", webs,
                                  printed));
    ASSERT_EQ(webs.domainList().size(), 2u);
    EXPECT_EQ(webs.domainList()[0].getWebServerPort(), 8);
}

// The type test looks at the record's type id, not at its action type: the
// FTP mapper refuses the plain action base, and the base's mapper refuses an
// FTP upload, in both directions.
TEST(Services, FtpAndItsActionBaseRefuseEachOther)
{
    AlarmActionParam action;
    // This action is given the FTP defaults, type 7 and id 1, yet the FTP mapper still refuses it
    // because its type id is the base's.
    action.setActionType(7);
    action.setActionID(1);
    Node node = newNode("FTPParam");
    EXPECT_FALSE(virtualWrite<FTPParam>(action, node));
    // The refused write leaves the node with no attributes.
    EXPECT_EQ(print(node), "<FTPParam />\n");
    EXPECT_FALSE(virtualRead<FTPParam>("<FTPParam ActionType=\"3\" />", action));
    // The refused read stores nothing, so ActionType stays 7 and not 3.
    EXPECT_EQ(action.getActionType(), 7);

    FTPParam ftp;
    Node base = newNode("AlarmActionParam");
    // Reverse direction: a default FTPParam passed to the base mapper is refused, and neither the
    // node nor the record changes.
    EXPECT_FALSE(virtualWrite<AlarmActionParam>(ftp, base));
    EXPECT_EQ(print(base), "<AlarmActionParam />\n");
    EXPECT_FALSE(virtualRead<AlarmActionParam>("<AlarmActionParam ActionType=\"3\" />", ftp));
    EXPECT_EQ(ftp.getActionType(), 7);

    // Lists of the one are refused by the other's mapper too.
    DomainVectorContainer<AlarmActionParam> actions;
    // resize(1) puts one default AlarmActionParam in the list, so the FTP mapper has an element to
    // refuse.
    actions.domainList().resize(1);
    Node list = newNode("FTPParamList");
    EXPECT_FALSE(virtualWrite<FTPParam>(actions, list));
    DomainVectorContainer<FTPParam> ftps;
    // The base mapper refuses an FTPParam container, so nothing from the XML is added to it.
    EXPECT_FALSE(virtualRead<AlarmActionParam>("<AlarmActionParamList><AlarmActionParam /></AlarmActionParamList>",
                                               ftps));
    EXPECT_TRUE(ftps.domainList().empty());
}
