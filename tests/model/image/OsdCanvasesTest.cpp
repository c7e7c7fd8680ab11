// On-screen display canvases, global settings and the per-camera OSD:
// OSDGlobalParam, CanvasProper (which reports what it misses) and
// OSDUserParam.

#include <gtest/gtest.h>

#include "CanvasProper.h"
#include "DomainVectorContainer.h"
#include "ImageTestSupport.h"
#include "OSDGlobalParam.h"
#include "OSDUserParam.h"
#include "RecordTestSupport.h"

using namespace rt;

namespace {

// The six messages printed, in this order, when an empty CanvasProper is read. There is one per
// missing attribute in attribute order, then two for the missing OSDInfoList. A missing AreaParam
// prints nothing. Trailing spaces differ between the lines and must match exactly.
const char* const kAllMissing =
    "getProperty get FrontWidth failed \n"
    "getProperty get FrontHeight failed \n"
    "getProperty get AlignMode failed \n"
    "getProperty get AreaID failed \n"
    "getConfigNode NODE_OSD_INFO_LIST failed\n"
    "parseDomainXmlNode objOSDInfoList failed\n";

} // namespace

// The departures in full: the colour children named after their fields, the
// attributes around them; the canvas's rectangle before its item list.
TEST(OsdCanvases, Golden)
{
    // The two colour fields are written as children named after the fields, not as RGBColor. They
    // follow all four plain attributes, which keep their order although the colours are set
    // between them.
    runWriteCases<OSDGlobalParam>({
        {"colours as children named after the fields",
         [] {
             OSDGlobalParam g;
             g.setTimeFormatID(1);
             g.setOSDFontColor(imt::rgb(255, 255, 255));
             g.setOSDFontInverseColor(imt::rgb(0, 0, 0));
             g.setOSDFontAlpha(128);
             g.setInverseFlag(true);
             g.setChannelId(2);
             return g;
         },
         "<OSDGlobalParam TimeFormatID=\"1\" OSDFontAlpha=\"128\" InverseFlag=\"true\" ChannelId=\"2\">\n"
         "\t<OSDFontColor R=\"255\" G=\"255\" B=\"255\" />\n"
         "\t<OSDFontInverseColor R=\"0\" G=\"0\" B=\"0\" />\n"
         "</OSDGlobalParam>\n"},
    });
    // AreaParam is written before OSDInfoList, and an empty item list still writes its wrapper.
    // The second case shows that an OSDInfo writes all six of its attributes, defaults included.
    runWriteCases<CanvasProper>({
        {"no items: an empty OSDInfoList after the AreaParam", [] { return CanvasProper(); },
         "<CanvasProper FrontWidth=\"0\" FrontHeight=\"0\" AlignMode=\"0\" AreaID=\"0\">\n"
         "\t<AreaParam TopX=\"0\" TopY=\"0\" Width=\"0\" Height=\"0\" />\n"
         "\t<OSDInfoList />\n"
         "</CanvasProper>\n"},
        {"with an item",
         [] {
             CanvasProper c;
             AreaParam a;
             a.setWidth(704);
             a.setHeight(576);
             c.setAreaParam(a);
             c.setFrontWidth(16);
             c.setFrontHeight(32);
             c.setAlignMode(1);
             c.setAreaID(3);
             OSDInfo o;
             o.setInfo("Camera 01");
             c.setOSDInfoList({o});
             return c;
         },
         "<CanvasProper FrontWidth=\"16\" FrontHeight=\"32\" AlignMode=\"1\" AreaID=\"3\">\n"
         "\t<AreaParam TopX=\"0\" TopY=\"0\" Width=\"704\" Height=\"576\" />\n"
         "\t<OSDInfoList>\n"
         "\t\t<OSDInfo AreaID=\"0\" ArrowID=\"0\" Type=\"0\" EnableFlag=\"false\" ShowMode=\"0\" "
         "Info=\"Camera 01\" />\n"
         "\t</OSDInfoList>\n"
         "</CanvasProper>\n"},
    });
    // The nested global settings keep their own layout inside OSDUserParam. A default user param
    // writes an empty CanvasProperList.
    runWriteCases<OSDUserParam>({
        {"attribute, global settings, canvases", [] { return OSDUserParam(); },
         "<OSDUserParam CameraId=\"0\">\n"
         "\t<OSDGlobalParam TimeFormatID=\"0\" OSDFontAlpha=\"0\" InverseFlag=\"false\" ChannelId=\"0\">\n"
         "\t\t<OSDFontColor R=\"0\" G=\"0\" B=\"0\" />\n"
         "\t\t<OSDFontInverseColor R=\"0\" G=\"0\" B=\"0\" />\n"
         "\t</OSDGlobalParam>\n"
         "\t<CanvasProperList />\n"
         "</OSDUserParam>\n"},
    });
}

TEST(OsdCanvases, EdgeCases)
{
    // Seeds both colours with distinct components so the case can show which colour the read
    // touches.
    const auto inverse123 = [](OSDGlobalParam& g) {
        g.setOSDFontInverseColor(imt::rgb(1, 2, 3));
        g.setOSDFontColor(imt::rgb(4, 5, 6));
    };
    // Only OSDFontColor is present, so it is replaced while OSDFontInverseColor keeps 1, 2, 3.
    // Within the replaced colour, the missing G reads 0 instead of keeping 5, so a present colour
    // child is read whole. InverseFlag accepts TRUE, but "1" reads false.
    runReadCases<OSDGlobalParam>({
        {"a missing colour child keeps the colour; a child without G reads G 0", inverse123,
         "<OSDGlobalParam TimeFormatID=\"2\" InverseFlag=\"TRUE\"><OSDFontColor R=\"9\" B=\"8\" /></OSDGlobalParam>",
         true,
         [](const OSDGlobalParam& g) {
             EXPECT_EQ(g.getTimeFormatID(), 2);
             EXPECT_TRUE(g.getInverseFlag());
             EXPECT_EQ(g.getOSDFontColor().getR(), 9);
             EXPECT_EQ(g.getOSDFontColor().getG(), 0);
             EXPECT_EQ(g.getOSDFontColor().getB(), 8);
             EXPECT_EQ(g.getOSDFontInverseColor().getR(), 1);
             EXPECT_EQ(g.getOSDFontInverseColor().getG(), 2);
             EXPECT_EQ(g.getOSDFontInverseColor().getB(), 3);
         }},
        {"InverseFlag \"1\" reads false", [](OSDGlobalParam& g) { g.setInverseFlag(true); },
         "<OSDGlobalParam InverseFlag=\"1\" />", true,
         [](const OSDGlobalParam& g) { EXPECT_FALSE(g.getInverseFlag()); }},
    });

    // Gives every field a non-default value and three items, so cleared, kept and replaced fields
    // can be told apart.
    const auto filled = [](CanvasProper& c) {
        AreaParam a;
        a.setTopX(7);
        c.setAreaParam(a);
        c.setFrontWidth(1);
        c.setFrontHeight(2);
        c.setAlignMode(3);
        c.setAreaID(4);
        c.setOSDInfoList({OSDInfo(), OSDInfo(), OSDInfo()});
    };
    // A full canvas replaces everything, giving TopX 8 and two items in place of three. An empty
    // canvas prints the six messages, yet the read returns true. TopX stays 7 because a missing
    // AreaParam is left alone, the four numbers go to 0, and the items are emptied. A non-numeric
    // FrontWidth reads 0 silently, so the messages report absence, not bad values.
    runReadCases<CanvasProper>({
        {"a complete canvas reads without a message", filled,
         "<CanvasProper FrontWidth=\"16\" FrontHeight=\"32\" AlignMode=\"2\" AreaID=\"5\">"
         "<AreaParam TopX=\"8\" /><OSDInfoList><OSDInfo Info=\"a\" /><OSDInfo Info=\"b\" /></OSDInfoList>"
         "</CanvasProper>",
         true,
         [](const CanvasProper& c) {
             EXPECT_EQ(c.getAreaParam().getTopX(), 8);
             EXPECT_EQ(c.getFrontWidth(), 16);
             EXPECT_EQ(c.getFrontHeight(), 32);
             EXPECT_EQ(c.getAlignMode(), 2);
             EXPECT_EQ(c.getAreaID(), 5);
             ASSERT_EQ(c.getOSDInfoList().size(), 2u);
             EXPECT_EQ(c.getOSDInfoList()[1].getInfo(), "b");
         }},
        {"an empty canvas: six messages, rectangle kept, numbers 0, items emptied", filled, "<CanvasProper />",
         true,
         [](const CanvasProper& c) {
             EXPECT_EQ(c.getAreaParam().getTopX(), 7);
             EXPECT_EQ(c.getFrontWidth(), 0);
             EXPECT_EQ(c.getFrontHeight(), 0);
             EXPECT_EQ(c.getAlignMode(), 0);
             EXPECT_EQ(c.getAreaID(), 0);
             EXPECT_TRUE(c.getOSDInfoList().empty());
         },
         kAllMissing},
        {"an empty OSDInfoList says nothing and empties the items", filled,
         "<CanvasProper FrontWidth=\"1\" FrontHeight=\"1\" AlignMode=\"1\" AreaID=\"1\"><OSDInfoList /></CanvasProper>",
         true, [](const CanvasProper& c) { EXPECT_TRUE(c.getOSDInfoList().empty()); }},
        {"a number that is not one reads 0 without a message", filled,
         "<CanvasProper FrontWidth=\"abc\" FrontHeight=\"1\" AlignMode=\"1\" AreaID=\"1\"><OSDInfoList /></CanvasProper>",
         true, [](const CanvasProper& c) { EXPECT_EQ(c.getFrontWidth(), 0); }},
    });
    // The messages go to standard output as they stand, also when the trace
    // is raised.
    runReadCases<CanvasProper>({{"raised trace", {}, "<CanvasProper />", true, [](const CanvasProper&) {}, kAllMissing}},
                               3);

    // Seeds channel 9 and three canvases for the OSDUserParam cases.
    const auto threeCanvases = [](OSDUserParam& u) {
        OSDGlobalParam g;
        g.setChannelId(9);
        u.setOSDGlobalParam(g);
        u.setCanvasProperList({CanvasProper(), CanvasProper(), CanvasProper()});
    };
    // A missing CanvasProperList empties the canvases without a message. A missing OSDGlobalParam
    // keeps channel 9, while a present one replaces it with 4. Messages from nested canvases still
    // pass through: the canvas without AlignMode prints its message and reads AlignMode 0, and the
    // outer read still returns true.
    runReadCases<OSDUserParam>({
        {"no CanvasProperList empties the canvases, silently; no OSDGlobalParam keeps it", threeCanvases,
         "<OSDUserParam CameraId=\"3\" />", true,
         [](const OSDUserParam& u) {
             EXPECT_EQ(u.getCameraId(), 3);
             EXPECT_EQ(u.getOSDGlobalParam().getChannelId(), 9);
             EXPECT_TRUE(u.getCanvasProperList().empty());
         }},
        {"a canvas's own message still appears", threeCanvases,
         "<OSDUserParam><OSDGlobalParam ChannelId=\"4\" /><CanvasProperList>"
         "<CanvasProper FrontWidth=\"1\" FrontHeight=\"2\" AreaID=\"3\"><OSDInfoList /></CanvasProper>"
         "</CanvasProperList></OSDUserParam>",
         true,
         [](const OSDUserParam& u) {
             EXPECT_EQ(u.getCameraId(), 0);
             EXPECT_EQ(u.getOSDGlobalParam().getChannelId(), 4);
             ASSERT_EQ(u.getCanvasProperList().size(), 1u);
             EXPECT_EQ(u.getCanvasProperList()[0].getAlignMode(), 0);
             EXPECT_EQ(u.getCanvasProperList()[0].getAreaID(), 3);
         },
         "getProperty get AlignMode failed \n"},
    });

    // A foreign record; a list container of canvases.
    Node node = newNode("OSDUserParam");
    // An OSDGlobalParam given to the OSDUserParam helper is refused, and the node gets no
    // attributes or children.
    EXPECT_FALSE(virtualWrite<OSDUserParam>(OSDGlobalParam(), node));
    EXPECT_EQ(print(node), "<OSDUserParam />\n");

    // Two default canvases write two children, each tagged CanvasProper. The tags are checked
    // through the child nodes rather than the printed text. Reading an empty wrapper back then
    // empties the container.
    DomainVectorContainer<CanvasProper> canvases;
    canvases.domainList().resize(2);
    Node list = newNode("CanvasProperList");
    ASSERT_TRUE(virtualWrite<CanvasProper>(canvases, list));
    std::vector<Node> children;
    list->getChildNodes(children);
    ASSERT_EQ(children.size(), 2u);
    for (Node& child : children) {
        std::string tag;
        child->getName(tag);
        EXPECT_EQ(tag, "CanvasProper");
    }
    EXPECT_TRUE(virtualRead<CanvasProper>("<CanvasProperList />", canvases));
    EXPECT_TRUE(canvases.domainList().empty());
}
