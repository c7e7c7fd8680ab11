// Camera groups and cycles: flat records linked by equal numbers only.

#include <gtest/gtest.h>

#include "CameraGroup.h"
#include "CameraGroupRelation.h"
#include "CycleCameraGroupRelation.h"
#include "CycleGroup.h"
#include "CyclePictureParam.h"
#include "DomainVectorContainer.h"
#include "RecordTestSupport.h"

using namespace rt;

TEST(CameraGroups, EdgeCases)
{
    // Each case gives a name, a setup run on the record before reading ({} for none), the input
    // text, the expected read result and a check on the record afterwards.
    runReadCases<CameraGroup>({
        {"a group above itself is carried as it is", {},
         "<CameraGroup GroupId=\"3\" GroupName=\"Lobby\" SupGroupId=\"3\" GroupLevel=\"-1\" />", true,
         [](const CameraGroup& g) {
             // GroupId and SupGroupId are both 3 and the level is negative, yet the read neither
             // rejects nor corrects them: the values are stored with no check of the hierarchy.
             EXPECT_EQ(g.getGroupId(), 3);
             EXPECT_EQ(g.getGroupName(), "Lobby");
             EXPECT_EQ(g.getSupGroupId(), 3);
             EXPECT_EQ(g.getGroupLevel(), -1);
         }},
    });
    runReadCases<CameraGroupRelation>({
        {"DeviceID is not DeviceId", [](CameraGroupRelation& r) { r.setDeviceId("old"); },
         "<CameraGroupRelation DeviceID=\"cam\" CameraId=\"2\" SupGroupId=\"99\" />", true,
         [](const CameraGroupRelation& r) {
             // The attribute is spelled DeviceID, which does not match DeviceId, so it is not
             // read. The field ends empty rather than keeping the "old" set by the setup, so an
             // unmatched attribute still resets its field.
             EXPECT_EQ(r.getDeviceId(), "");
             EXPECT_EQ(r.getCameraId(), 2);
             EXPECT_EQ(r.getSupGroupId(), 99);
         }},
    });
    runReadCases<CycleGroup>({
        {"only GroupId: the rest reset",
         [](CycleGroup& g) {
             g.setGroupName("old");
             g.setDisplayPictureNum(4);
             g.setCycleInterval(10);
         },
         "<CycleGroup GroupId=\"7\" />", true,
         [](const CycleGroup& g) {
             // The setup filled three fields; with only GroupId present, each of them falls back
             // to an empty name or 0.
             EXPECT_EQ(g.getGroupId(), 7);
             EXPECT_EQ(g.getGroupName(), "");
             EXPECT_EQ(g.getDisplayPictureNum(), 0);
             EXPECT_EQ(g.getCycleInterval(), 0);
         }},
        {"CameraGroup's attributes are not a cycle group's", {},
         "<CycleGroup GroupId=\"1\" GroupName=\"g\" SupGroupId=\"2\" GroupLevel=\"3\" />", true,
         [](const CycleGroup& g) {
             // SupGroupId and GroupLevel belong to a camera group. On a cycle group they match
             // nothing, so the display count and the interval stay at 0.
             EXPECT_EQ(g.getDisplayPictureNum(), 0);
             EXPECT_EQ(g.getCycleInterval(), 0);
         }},
    });
    runReadCases<CyclePictureParam>({
        {"three attributes", {}, "<CyclePictureParam PictureId=\"2\" PictureName=\"p\" SupGroupId=\"1\" />", true,
         [](const CyclePictureParam& p) {
             EXPECT_EQ(p.getPictureId(), 2);
             EXPECT_EQ(p.getPictureName(), "p");
             EXPECT_EQ(p.getSupGroupId(), 1);
         }},
    });
}

TEST(CameraGroups, ListsAndTypeTest)
{
    // Two relations at one position of one picture are both kept, in order;
    // items of any tag are read.
    DomainVectorContainer<CycleCameraGroupRelation> list;
    // Items are taken as children of the list, whatever their tag, so the second item, tagged R,
    // is read like the first.
    ASSERT_TRUE(virtualRead<CycleCameraGroupRelation>(
        "<CycleCameraGroupRelationList>"
        "<CycleCameraGroupRelation DeviceId=\"a\" CameraId=\"1\" SupGroupId=\"2\" PictureId=\"3\" SequenceId=\"4\" />"
        "<R DeviceId=\"b\" CameraId=\"5\" SupGroupId=\"2\" PictureId=\"3\" SequenceId=\"4\" />"
        "</CycleCameraGroupRelationList>",
        list));
    // Both items repeat PictureId 3 and SequenceId 4, yet neither is merged or dropped: both stay,
    // in document order.
    ASSERT_EQ(list.domainList().size(), 2u);
    EXPECT_EQ(list.domainList()[0].getDeviceId(), "a");
    EXPECT_EQ(list.domainList()[1].getDeviceId(), "b");
    EXPECT_EQ(list.domainList()[1].getSequenceId(), 4);
    Node node = newNode("CycleCameraGroupRelationList");
    ASSERT_TRUE(virtualWrite<CycleCameraGroupRelation>(list, node));
    // On writing, each item takes the record's own tag, one tab in. The item read from R comes
    // back as CycleCameraGroupRelation.
    EXPECT_EQ(print(node),
              "<CycleCameraGroupRelationList>\n"
              "\t<CycleCameraGroupRelation DeviceId=\"a\" CameraId=\"1\" SupGroupId=\"2\" PictureId=\"3\" "
              "SequenceId=\"4\" />\n"
              "\t<CycleCameraGroupRelation DeviceId=\"b\" CameraId=\"5\" SupGroupId=\"2\" PictureId=\"3\" "
              "SequenceId=\"4\" />\n"
              "</CycleCameraGroupRelationList>\n");

    DomainVectorContainer<CameraGroup> groups;
    // The children tagged G and H are both read as camera groups.
    ASSERT_TRUE(virtualRead<CameraGroup>("<CameraGroupList><G GroupId=\"1\" /><H GroupId=\"2\" /></CameraGroupList>",
                                         groups));
    EXPECT_EQ(groups.domainList().size(), 2u);

    // Same kinds of fields in the same order, yet another type.
    CycleGroup cycle;
    Node other = newNode("X");
    // CycleGroup has fields of the same kinds as a camera group, but the write checks the record's
    // type. It returns false and leaves the node as it was.
    EXPECT_FALSE(virtualWrite<CameraGroup>(cycle, other));
    EXPECT_EQ(print(other), "<X />\n");
}
