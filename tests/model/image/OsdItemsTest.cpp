// On-screen display items, areas and colours: AreaParam, RGBColor,
// ColorParam, OSDInfo, OSDPrintTime, VideoOSDInfo and DeviceOSDInfo.

#include <gtest/gtest.h>

#include "AreaParam.h"
#include "ColorParam.h"
#include "DeviceOSDInfo.h"
#include "DomainVectorContainer.h"
#include "OSDInfo.h"
#include "RGBColor.h"
#include "RecordTestSupport.h"
#include "VideoOSDInfo.h"

using namespace rt;

namespace {

// Checks how the OSD records become indented XML text and are read back from it. Write cases build
// a record and compare the exact printed element, and read cases seed a record, parse a snippet
// and then inspect its fields. The item helper sets only the area id and the text, so every other
// attribute prints at its default. A nested record prints as a child element, and a list field
// prints as a wrapper element with one child per item. The second test drives the same coders
// through the virtual single-record and list-container calls, and through an empty node handle.
OSDInfo item(int32_t area, const char* info)
{
    OSDInfo o;
    o.setAreaID(area);
    o.setInfo(info);
    return o;
}

} // namespace

TEST(OsdItems, EdgeCases)
{
    // A default OSDInfo shows the fixed attribute order. Every attribute is written even at its 0
    // or empty default, and a bool prints in lower case as true or false.
    runWriteCases<OSDInfo>({
        {"attributes in order, every one written", [] { return OSDInfo(); },
         "<OSDInfo AreaID=\"0\" ArrowID=\"0\" Type=\"0\" EnableFlag=\"false\" ShowMode=\"0\" Info=\"\" />\n"},
        {"a set flag is written \"true\"",
         [] {
             OSDInfo o = item(3, "gate");
             o.setEnableFlag(true);
             return o;
         },
         "<OSDInfo AreaID=\"3\" ArrowID=\"0\" Type=\"0\" EnableFlag=\"true\" ShowMode=\"0\" Info=\"gate\" />\n"},
    });
    // AreaParam prints its top-left corner first, then its width and height, each as a plain
    // decimal.
    runWriteCases<AreaParam>({
        {"corner, then size",
         [] {
             AreaParam a;
             a.setTopX(10);
             a.setTopY(20);
             a.setWidth(300);
             a.setHeight(200);
             return a;
         },
         "<AreaParam TopX=\"10\" TopY=\"20\" Width=\"300\" Height=\"200\" />\n"},
    });
    // With no items, the OSDInfoList wrapper is still written as a self-closed child, and CameraId
    // is the only attribute.
    runWriteCases<VideoOSDInfo>({
        {"an empty item list still writes its wrapper", [] { return VideoOSDInfo(); },
         "<VideoOSDInfo CameraId=\"0\">\n\t<OSDInfoList />\n</VideoOSDInfo>\n"},
    });
    // The nesting order is the DeviceOSDInfo attribute, then the OSDPrintTime child, then the
    // VideoOSDInfoList wrapper. Each level adds one tab, so the single OSDInfo item sits four tabs
    // deep.
    runWriteCases<DeviceOSDInfo>({
        {"attribute, time-print child, camera list",
         [] {
             DeviceOSDInfo d;
             d.setPositionOSDType(2);
             OSDPrintTime t;
             t.setTime(5);
             d.setOSDPrintTime(t);
             VideoOSDInfo v;
             v.setCameraId(1);
             v.setOSDInfoList({item(1, "a")});
             d.setVideoOSDInfoList({v});
             return d;
         },
         "<DeviceOSDInfo PositionOSDType=\"2\">\n"
         "\t<OSDPrintTime OSDType=\"0\" Time=\"5\" />\n"
         "\t<VideoOSDInfoList>\n"
         "\t\t<VideoOSDInfo CameraId=\"1\">\n"
         "\t\t\t<OSDInfoList>\n"
         "\t\t\t\t<OSDInfo AreaID=\"1\" ArrowID=\"0\" Type=\"0\" EnableFlag=\"false\" ShowMode=\"0\" Info=\"a\" />\n"
         "\t\t\t</OSDInfoList>\n"
         "\t\t</VideoOSDInfo>\n"
         "\t</VideoOSDInfoList>\n"
         "</DeviceOSDInfo>\n"},
    });

    // Each read case seeds the record first, so a field that comes back 0 or empty proves the
    // reader reset it rather than left it alone. Here the seeded AreaID 4 and Info "old" are both
    // cleared because their attributes are absent, and EnableFlag "TRUE" still reads true.
    runReadCases<OSDInfo>({
        {"silent: a missing attribute resets its field",
         [](OSDInfo& r) {
             r.setAreaID(4);
             r.setInfo("old");
         },
         "<OSDInfo ArrowID=\"2\" EnableFlag=\"TRUE\" />", true,
         [](const OSDInfo& r) {
             EXPECT_EQ(r.getAreaID(), 0);
             EXPECT_EQ(r.getArrowID(), 2);
             EXPECT_TRUE(r.getEnableFlag());
             EXPECT_EQ(r.getInfo(), "");
         }},
        {"a flag that is neither true nor false reads false", [](OSDInfo& r) { r.setEnableFlag(true); },
         "<OSDInfo EnableFlag=\"yes\" Type=\"7x\" />", true,
         [](const OSDInfo& r) {
             // A flag that is not true or false reads false and overwrites the seeded true. Type
             // "7x" gives 7, so the leading digits are kept, the trailing text is dropped and the
             // read still succeeds.
             EXPECT_FALSE(r.getEnableFlag());
             EXPECT_EQ(r.getType(), 7);
         }},
    });
    // The seeded Height of 200 becomes 0 because the snippet has no Height attribute; the other
    // three attributes are read as given.
    runReadCases<AreaParam>({
        {"a missing Height reads 0", [](AreaParam& a) { a.setHeight(200); },
         "<AreaParam TopX=\"1\" TopY=\"2\" Width=\"3\" />", true,
         [](const AreaParam& a) {
             EXPECT_EQ(a.getTopX(), 1);
             EXPECT_EQ(a.getTopY(), 2);
             EXPECT_EQ(a.getWidth(), 3);
             EXPECT_EQ(a.getHeight(), 0);
         }},
    });
    // RGBColor uses the one-letter names R, G and B. A value of -1 is stored as given, with no
    // clamping to a colour range.
    runReadCases<RGBColor>({
        {"three short names", {}, "<RGBColor R=\"255\" G=\"128\" B=\"-1\" />", true,
         [](const RGBColor& c) {
             EXPECT_EQ(c.getR(), 255);
             EXPECT_EQ(c.getG(), 128);
             EXPECT_EQ(c.getB(), -1);
         }},
    });
    // R, G and B match none of ColorParam's attribute names. Every channel therefore ends at 0,
    // including the seeded Red 1 and Alpha 9.
    runReadCases<ColorParam>({
        {"the short names are not ColorParam's",
         [](ColorParam& c) {
             c.setRed(1);
             c.setAlpha(9);
         },
         "<ColorParam R=\"10\" G=\"20\" B=\"30\" />", true,
         [](const ColorParam& c) {
             EXPECT_EQ(c.getRed(), 0);
             EXPECT_EQ(c.getGreen(), 0);
             EXPECT_EQ(c.getBlue(), 0);
             EXPECT_EQ(c.getAlpha(), 0);
         }},
    });

    // This seeds camera 8 with two items, so each VideoOSDInfo case shows whether the parsed items
    // replace the seeded pair, clear it or leave it.
    const auto twoItems = [](VideoOSDInfo& v) {
        v.setCameraId(8);
        v.setOSDInfoList({item(1, "a"), item(2, "b")});
    };
    // A missing wrapper empties the items and resets CameraId to 0. The last case shows that the
    // wrapper tag is matched with its letter case, so OSDInfoLIST is ignored, and only the first
    // exact OSDInfoList is read: one item, not the two in the third wrapper.
    runReadCases<VideoOSDInfo>({
        {"a missing OSDInfoList empties the items", twoItems, "<VideoOSDInfo />", true,
         [](const VideoOSDInfo& v) {
             EXPECT_EQ(v.getCameraId(), 0);
             EXPECT_TRUE(v.getOSDInfoList().empty());
         }},
        {"every element child is an item, whatever its tag", twoItems,
         "<VideoOSDInfo CameraId=\"4\"><OSDInfoList><OSDInfo AreaID=\"5\" />text<Other AreaID=\"6\" Info=\"x\" />"
         "</OSDInfoList></VideoOSDInfo>",
         true,
         [](const VideoOSDInfo& v) {
             // Inside the wrapper every element child becomes an item whatever its tag, and the
             // text node is skipped. The result is exactly 2 items, so the parsed items replace
             // the seeded pair rather than being added to it.
             EXPECT_EQ(v.getCameraId(), 4);
             ASSERT_EQ(v.getOSDInfoList().size(), 2u);
             EXPECT_EQ(v.getOSDInfoList()[0].getAreaID(), 5);
             EXPECT_EQ(v.getOSDInfoList()[1].getAreaID(), 6);
             EXPECT_EQ(v.getOSDInfoList()[1].getInfo(), "x");
         }},
        {"only the first wrapper is read, its tag matched exactly", twoItems,
         "<VideoOSDInfo><OSDInfoLIST><OSDInfo /></OSDInfoLIST><OSDInfoList><OSDInfo AreaID=\"1\" /></OSDInfoList>"
         "<OSDInfoList><OSDInfo /><OSDInfo /></OSDInfoList></VideoOSDInfo>",
         true, [](const VideoOSDInfo& v) { EXPECT_EQ(v.getOSDInfoList().size(), 1u); }},
    });

    // This seeds print-time type 3, time 4 and two cameras, so the cases can tell a kept child
    // from a replaced one.
    const auto held = [](DeviceOSDInfo& d) {
        OSDPrintTime t;
        t.setOSDType(3);
        t.setTime(4);
        d.setOSDPrintTime(t);
        VideoOSDInfo v;
        v.setCameraId(1);
        d.setVideoOSDInfoList({v, v});
    };
    runReadCases<DeviceOSDInfo>({
        {"no OSDPrintTime keeps the setting; no VideoOSDInfoList empties the cameras", held,
         "<DeviceOSDInfo PositionOSDType=\"1\" />", true,
         [](const DeviceOSDInfo& d) {
             // An absent OSDPrintTime child leaves the seeded 3 and 4 in place, while an absent
             // VideoOSDInfoList empties the cameras. The two kinds of child are treated
             // differently when missing.
             EXPECT_EQ(d.getPositionOSDType(), 1);
             EXPECT_EQ(d.getOSDPrintTime().getOSDType(), 3);
             EXPECT_EQ(d.getOSDPrintTime().getTime(), 4);
             EXPECT_TRUE(d.getVideoOSDInfoList().empty());
         }},
        {"an OSDPrintTime without Time replaces the setting", held,
         "<DeviceOSDInfo><OSDPrintTime OSDType=\"9\" /><VideoOSDInfoList><VideoOSDInfo CameraId=\"2\">"
         "<OSDInfoList><OSDInfo /></OSDInfoList></VideoOSDInfo></VideoOSDInfoList></DeviceOSDInfo>",
         true,
         [](const DeviceOSDInfo& d) {
             // A present OSDPrintTime is read as a whole, so its missing Time resets the seeded 4
             // to 0. The single parsed camera replaces the two seeded ones.
             EXPECT_EQ(d.getOSDPrintTime().getOSDType(), 9);
             EXPECT_EQ(d.getOSDPrintTime().getTime(), 0);
             ASSERT_EQ(d.getVideoOSDInfoList().size(), 1u);
             EXPECT_EQ(d.getVideoOSDInfoList()[0].getCameraId(), 2);
             EXPECT_EQ(d.getVideoOSDInfoList()[0].getOSDInfoList().size(), 1u);
         }},
    });
}

TEST(OsdItems, VirtualOperations)
{
    // A foreign record touches neither node nor record.
    RGBColor rgb;
    rgb.setR(7);
    Node node = newNode("ColorParam");
    // The ColorParam coder rejects an RGBColor both ways. The node gets no attributes, and the
    // record keeps R at 7 even though the text carries R="2".
    EXPECT_FALSE(virtualWrite<ColorParam>(rgb, node));
    EXPECT_EQ(print(node), "<ColorParam />\n");
    EXPECT_FALSE(virtualRead<ColorParam>("<ColorParam Red=\"1\" R=\"2\" />", rgb));
    EXPECT_EQ(rgb.getR(), 7);

    // A list container: one child per item; replaced only by a whole list.
    DomainVectorContainer<AreaParam> areas;
    // Two default areas, with only the second set to Width 5, let the printed output show that
    // item order is preserved.
    areas.domainList().resize(2);
    areas.domainList()[1].setWidth(5);
    Node list = newNode("AreaParamList");
    ASSERT_TRUE(virtualWrite<AreaParam>(areas, list));
    EXPECT_EQ(print(list),
              "<AreaParamList>\n"
              "\t<AreaParam TopX=\"0\" TopY=\"0\" Width=\"0\" Height=\"0\" />\n"
              "\t<AreaParam TopX=\"0\" TopY=\"0\" Width=\"5\" Height=\"0\" />\n"
              "</AreaParamList>\n");
    // Reading a list replaces the whole container: the two written areas become the one parsed
    // area. An empty wrapper still succeeds and leaves the container empty.
    ASSERT_TRUE(virtualRead<AreaParam>("<AreaParamList><AreaParam Width=\"9\" /></AreaParamList>", areas));
    ASSERT_EQ(areas.domainList().size(), 1u);
    EXPECT_EQ(areas.domainList()[0].getWidth(), 9);
    EXPECT_TRUE(virtualRead<AreaParam>("<AreaParamList />", areas));
    EXPECT_TRUE(areas.domainList().empty());

    // Copies carry every member, never the type id.
    DeviceOSDInfo a;
    a.setPositionOSDType(6);
    a.setVideoOSDInfoList({VideoOSDInfo()});
    const DeviceOSDInfo b(a);
    EXPECT_EQ(b.getDomainType(), 109);
    EXPECT_EQ(b.getPositionOSDType(), 6);
    // The nested list is copied item by item, and each item reports the VideoOSDInfo id 382 rather
    // than the outer 109.
    EXPECT_EQ(b.getVideoOSDInfoList().at(0).getDomainType(), 382);

    // An empty handle: every single and list operation fails.
    Node empty;
    OSDInfo one;
    std::vector<OSDInfo> many;
    // A default Node has no element behind it, so both the single and the vector overloads of
    // OSDInfoXml return false for writing and for reading.
    EXPECT_FALSE(OSDInfoXml().createDomainXmlNode(one, empty));
    EXPECT_FALSE(OSDInfoXml().parseDomainXmlNode(empty, one));
    EXPECT_FALSE(OSDInfoXml().createDomainXmlNode(many, empty));
    EXPECT_FALSE(OSDInfoXml().parseDomainXmlNode(empty, many));
}
