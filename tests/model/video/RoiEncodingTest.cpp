// Region-of-interest encoding: ROIInfoParam, ROIConfigure, CameraROIInfoParam,
// DeviceROIInfoParam, ROIAbility and ROILevelQP.

#include <gtest/gtest.h>

#include "CameraROIInfoParam.h"
#include "DeviceROIInfoParam.h"
#include "DomainVectorContainer.h"
#include "ROIAbility.h"
#include "ROIConfigure.h"
#include "ROIInfoParam.h"
#include "ROILevelQP.h"
#include "RecordTestSupport.h"

using namespace rt;

namespace {

// Builds a region whose every field is non-zero or non-empty, with a 10,20 rectangle of 64 by 48,
// so read cases can tell a field reset to zero from one that was kept. Only the index varies,
// which lets list cases check item order.
ROIInfoParam roiRegion(int index)
{
    ROIInfoParam r;
    r.setName("door");
    r.setStreamID(1);
    r.setIndexID(index);
    r.setEnableFlag(true);
    r.setROILevel(2);
    AreaParam area;
    area.setTopX(10);
    area.setTopY(20);
    area.setWidth(64);
    area.setHeight(48);
    r.setAreaParam(area);
    return r;
}

} // namespace

TEST(RoiEncoding, EdgeCases)
{
    // The expected text puts ChannelID as an attribute on the element and nests the regions in an
    // ROIInfoParamList wrapper, even though the list is set before the id.
    runWriteCases<CameraROIInfoParam>({
        {"the channel id on the element, the regions in the wrapper",
         [] {
             CameraROIInfoParam c;
             c.setROIInfoParamList({roiRegion(0)});
             c.setChannelID(3);
             return c;
         },
         "<CameraROIInfoParam ChannelID=\"3\">\n\t<ROIInfoParamList>\n"
         "\t\t<ROIInfoParam Name=\"door\" StreamID=\"1\" IndexID=\"0\" EnableFlag=\"true\" ROILevel=\"2\">\n"
         "\t\t\t<AreaParam TopX=\"10\" TopY=\"20\" Width=\"64\" Height=\"48\" />\n"
         "\t\t</ROIInfoParam>\n\t</ROIInfoParamList>\n</CameraROIInfoParam>\n"},
    });
    // A default ROIConfigure still writes StreamID as 0 and an empty wrapper, so a reader always
    // finds the list element.
    runWriteCases<ROIConfigure>({
        {"an empty region list: an empty wrapper", [] { return ROIConfigure(); },
         "<ROIConfigure StreamID=\"0\">\n\t<ROIInfoParamList />\n</ROIConfigure>\n"},
    });
    // Support is written as the word true or false; MaxScale and MaxLevel, never set, appear as 0.
    runWriteCases<ROIAbility>({
        {"the support flag as true/false; an empty level list: an empty wrapper",
         [] {
             ROIAbility a;
             a.setSupport(true);
             a.setMaxNum(8);
             return a;
         },
         "<ROIAbility Support=\"true\" MaxNum=\"8\" MaxScale=\"0\" MaxLevel=\"0\">\n\t<ROILevelQPList />\n"
         "</ROIAbility>\n"},
    });

    // Reading resets each absent attribute to its zero value, but the AreaParam is replaced only
    // when an AreaParam child is present. Starting from roiRegion(4), a width still at 64 shows
    // the rectangle was kept while the name, ids, flag and level were cleared.
    runReadCases<ROIInfoParam>({
        {"nothing there: values reset, the rectangle kept", [](ROIInfoParam& r) { r = roiRegion(4); },
         "<ROIInfoParam />", true,
         [](const ROIInfoParam& r) {
             EXPECT_EQ(r.getName(), "");
             EXPECT_EQ(r.getStreamID(), 0);
             EXPECT_EQ(r.getIndexID(), 0);
             EXPECT_FALSE(r.getEnableFlag());
             EXPECT_EQ(r.getROILevel(), 0);
             EXPECT_EQ(r.getAreaParam().getWidth(), 64);
         }},
        {"a rectangle child replaces the rectangle", [](ROIInfoParam& r) { r = roiRegion(4); },
         "<ROIInfoParam><AreaParam Width=\"5\" /></ROIInfoParam>", true,
         [](const ROIInfoParam& r) {
             // A present AreaParam child is read whole: width 5 comes from the text, and TopX
             // falls to 0 rather than keeping the old 10.
             EXPECT_EQ(r.getAreaParam().getWidth(), 5);
             EXPECT_EQ(r.getAreaParam().getTopX(), 0);
         }},
    });
    // Generic so the same setup can fill both ROIConfigure and CameraROIInfoParam with three
    // regions before they are read.
    const auto holdsThree = [](auto& r) { r.setROIInfoParamList({roiRegion(0), roiRegion(1), roiRegion(2)}); };
    // A missing ROIInfoParamList empties the regions instead of keeping them. This is the opposite
    // of the AreaParam rule above.
    runReadCases<ROIConfigure>({
        {"a missing wrapper empties the regions", holdsThree, "<ROIConfigure StreamID=\"2\" />", true,
         [](const ROIConfigure& c) {
             EXPECT_EQ(c.getStreamID(), 2);
             EXPECT_TRUE(c.getROIInfoParamList().empty());
         }},
        {"regions of any tag, in order", holdsThree,
         "<ROIConfigure><ROIInfoParamList><A IndexID=\"7\" /><B IndexID=\"8\" /></ROIInfoParamList></ROIConfigure>",
         true,
         [](const ROIConfigure& c) {
             // Tags inside the wrapper are not checked: A and B are both read as regions, in
             // document order. StreamID is absent, so it reads 0.
             EXPECT_EQ(c.getStreamID(), 0);
             ASSERT_EQ(c.getROIInfoParamList().size(), 2u);
             EXPECT_EQ(c.getROIInfoParamList()[0].getIndexID(), 7);
             EXPECT_EQ(c.getROIInfoParamList()[1].getIndexID(), 8);
         }},
    });
    runReadCases<CameraROIInfoParam>({
        {"a missing wrapper empties the regions; the channel id is read", holdsThree,
         "<CameraROIInfoParam ChannelID=\"5\" />", true,
         [](const CameraROIInfoParam& c) {
             EXPECT_EQ(c.getChannelID(), 5);
             EXPECT_TRUE(c.getROIInfoParamList().empty());
         }},
    });
    // Sets both a camera and one region, so the cases can show the camera surviving a missing
    // child while the region list does not.
    const auto holdsCamera = [](DeviceROIInfoParam& d) {
        CameraInfo camera;
        camera.setDeviceId("dev-1");
        camera.setCameraId(4);
        d.setCameraInfo(camera);
        d.setROIInfoParamList({roiRegion(0)});
    };
    runReadCases<DeviceROIInfoParam>({
        {"a missing camera child keeps the camera", holdsCamera, "<DeviceROIInfoParam />", true,
         [](const DeviceROIInfoParam& d) {
             // With no CameraInfo child the whole camera is kept, yet the absent region wrapper
             // still empties the list.
             EXPECT_EQ(d.getCameraInfo().getDeviceId(), "dev-1");
             EXPECT_EQ(d.getCameraInfo().getCameraId(), 4);
             EXPECT_TRUE(d.getROIInfoParamList().empty());
         }},
        {"a camera child without CameraId gives 0", holdsCamera,
         "<DeviceROIInfoParam><CameraInfo DeviceId=\"dev-2\" /></DeviceROIInfoParam>", true,
         [](const DeviceROIInfoParam& d) {
             // A present CameraInfo child is read fresh, so its missing CameraId gives 0 rather
             // than the earlier 4.
             EXPECT_EQ(d.getCameraInfo().getDeviceId(), "dev-2");
             EXPECT_EQ(d.getCameraInfo().getCameraId(), 0);
         }},
    });
    runReadCases<ROIAbility>({
        {"support in any letter case; a missing level wrapper empties the levels",
         [](ROIAbility& a) { a.setROILevelQPList({ROILevelQP()}); }, "<ROIAbility Support=\"TRUE\" />", true,
         [](const ROIAbility& a) {
             // The Support attribute is compared without regard to letter case, so TRUE reads as
             // true.
             EXPECT_TRUE(a.getSupport());
             EXPECT_TRUE(a.getROILevelQPList().empty());
         }},
        {"support that is neither true nor false reads false", [](ROIAbility& a) { a.setSupport(true); },
         "<ROIAbility Support=\"yes\"><ROILevelQPList><ROILevelQP Level=\"1\" QP=\"-6\" /></ROILevelQPList>"
         "</ROIAbility>",
         true,
         [](const ROIAbility& a) {
             // Any other word, here yes, reads false even though the record held true. The level
             // list is still read, and QP keeps its sign.
             EXPECT_FALSE(a.getSupport());
             ASSERT_EQ(a.getROILevelQPList().size(), 1u);
             EXPECT_EQ(a.getROILevelQPList()[0].getQP(), -6);
         }},
    });

    {
        // A record of the wrong type makes the write return false and leaves the node with no
        // attributes or children.
        SCOPED_TRACE("ROIInfoParamXml refuses a ROIConfigure");
        ROIConfigure configure;
        Node node = newNode("ROIInfoParam");
        EXPECT_FALSE(virtualWrite<ROIInfoParam>(configure, node));
        EXPECT_EQ(print(node), "<ROIInfoParam />\n");
    }
    {
        SCOPED_TRACE("a list container of ROIInfoParam");
        // Writing a container gives one ROIInfoParam child per item. Reading replaces the whole
        // list with the children found, so one item with IndexID 9 is left, not the two written.
        DomainVectorContainer<ROIInfoParam> list;
        list.domainList() = {roiRegion(0), roiRegion(1)};
        Node node = newNode("ROIInfoParamList");
        ASSERT_TRUE(virtualWrite<ROIInfoParam>(list, node));
        std::vector<Node> children;
        ASSERT_TRUE(node->getConfigNodes("ROIInfoParam", children));
        EXPECT_EQ(children.size(), 2u);
        ASSERT_TRUE(virtualRead<ROIInfoParam>("<L><ROIInfoParam IndexID=\"9\" /></L>", list));
        ASSERT_EQ(list.domainList().size(), 1u);
        EXPECT_EQ(list.domainList()[0].getIndexID(), 9);
    }
}
