// The PTZ part of the hardware description: InternalPTZParam, VirtualPTZParam,
// FisheyePTZParam, PTZControlDeviceParam, their items and PTZControlDeviceItem.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FisheyePTZParam.h"
#include "InternalPTZParam.h"
#include "PTZControlDeviceItem.h"
#include "PTZControlDeviceParam.h"
#include "RecordTestSupport.h"
#include "VirtualPTZParam.h"

using namespace rt;

// Checks the PTZ hardware holders and their items without XML: the type id each default object
// reports, the starting values, and what copy construction and assignment carry across. The XML
// side is covered by the Mappings test below.
TEST(PtzHardware, Records)
{
    const VirtualPTZParam v;
    EXPECT_EQ(v.getDomainType(), 1805);
    // The three flags shared by the holders all start false. One check on their OR fails if any
    // single flag is true.
    EXPECT_FALSE(v.getInternalFlag() || v.getThreeDimensionalPositioningFlag() || v.getOSDSupportFlag());
    EXPECT_EQ(v.getVirtualPTZType(), 0);
    EXPECT_TRUE(v.getVirtualPTZParamList().empty());
    // Temporaries are enough for these checks because only getters run on them.
    EXPECT_EQ(FisheyePTZParam().getDomainType(), 4512);
    EXPECT_TRUE(FisheyePTZParam().getFisheyePTZParamList().empty());
    EXPECT_EQ(PTZControlDeviceParam().getDomainType(), 1808);
    EXPECT_TRUE(PTZControlDeviceParam().getPTZControlDeviceParamList().empty());
    EXPECT_EQ(VirtualPTZParamItem().getDomainType(), 1806);
    EXPECT_EQ(PTZControlDeviceParamItem().getDomainType(), 1809);

    // An internal PTZ with two lines: the copy's list is its own.
    InternalPTZParam internal;
    // Two default lines. Each line carries the serial-line type id 245, which is checked on the
    // copy below.
    internal.setPTZParamList(std::vector<PTZParam>(2));
    InternalPTZParam copy(internal);
    EXPECT_EQ(copy.getDomainType(), 1804);
    ASSERT_EQ(copy.getPTZParamList().size(), 2u);
    EXPECT_EQ(copy.getPTZParamList()[1].getDomainType(), 245);
    // The list comes back from the getter as a value, is edited as a local vector and is stored
    // again through the setter. Only the copy receives the change.
    std::vector<PTZParam> lines = copy.getPTZParamList();
    lines[0].setChannelId(5);
    copy.setPTZParamList(lines);
    // The original still reads channel 0 after the copy's first line became 5. So the copy holds
    // its own lines and does not share them with the original.
    EXPECT_EQ(internal.getPTZParamList()[0].getChannelId(), 0);

    // A control device: an empty path by default, a long one copied whole.
    PTZControlDeviceItem device;
    EXPECT_EQ(device.getDomainType(), 1807);
    EXPECT_EQ(device.getDevicePath(), "");
    // The path is 20 prefix characters plus 300 'p's, 320 characters in all. The copy check below
    // shows that nothing of it is cut off.
    const std::string longPath = "/dev/serial/by-path/" + std::string(300, 'p');
    device.setDevicePath(longPath);
    EXPECT_EQ(PTZControlDeviceItem(device).getDevicePath(), longPath);

    // Item copies keep their type id; assignment keeps the target's.
    FisheyePTZParamItem item;
    item.setCameraId(3);
    // Copy construction carries both the item's type id 4511 and its camera id 3.
    const FisheyePTZParamItem itemCopy(item);
    EXPECT_EQ(itemCopy.getDomainType(), 4511);
    EXPECT_EQ(itemCopy.getCameraId(), 3);
    FisheyePTZParamItem target;
    // The target is already a default item with type id 4511. The checks after assignment show
    // that the id stays and the camera id 3 comes across.
    target = item;
    EXPECT_EQ(target.getDomainType(), 4511);
    EXPECT_EQ(target.getCameraId(), 3);
}

// Runs the holders through their XML mappers. written() compares the output text, and runReadCases
// takes for each case a setup, the XML to read, whether the read succeeds, and the checks on the
// result.
TEST(PtzHardware, Mappings)
{
    // No items: the attributes and an empty list element.
    VirtualPTZParam v;
    v.setOSDSupportFlag(true);
    v.setVirtualPTZType(2);
    // Even with no items, the list comes out as a self-closing VirtualPTZParamList child. The
    // virtual holder writes VirtualPTZType after the three shared flags.
    EXPECT_EQ(written(v), "<VirtualPTZParam InternalFlag=\"false\" ThreeDimensionalPositioningFlag=\"false\" "
                          "OSDSupportFlag=\"true\" VirtualPTZType=\"2\">\n\t<VirtualPTZParamList />\n"
                          "</VirtualPTZParam>\n");

    // Every holder without its list element: an empty list, and true.
    runReadCases<InternalPTZParam>({
        {"no PTZParamList; other text than true or false and a missing CtrlType",
         [](InternalPTZParam& h) {
             // The setup gives a value to every field that the XML below leaves out or spells
             // oddly. The checks can then tell whether the read resets a field or keeps it.
             h.setPTZParamList(std::vector<PTZParam>(1));
             h.setCtrlType(4);
             h.setInternalFlag(true);
         },
         "<InternalPTZParam InternalFlag=\"yes\" OSDSupportFlag=\"TRUE\" />", true,
         [](const InternalPTZParam& h) {
             // The missing list empties the one-line list, and the missing CtrlType gives 0. "yes"
             // reads as false and "TRUE" as true, so the word true is matched without regard to
             // case and any other word counts as false.
             EXPECT_TRUE(h.getPTZParamList().empty());
             EXPECT_EQ(h.getCtrlType(), 0);
             EXPECT_FALSE(h.getInternalFlag());
             EXPECT_TRUE(h.getOSDSupportFlag());
         }},
        {"lines of any tag", {},
         "<PTZParam CtrlType=\"1\"><PTZParamList><PTZParam ChannelId=\"1\" /><Line ChannelId=\"2\" /></PTZParamList>"
         "</PTZParam>",
         true,
         [](const InternalPTZParam& h) {
             // The root tag is PTZParam here, and the two items are tagged PTZParam and Line. Both
             // are read as lines, in order, so the item tag does not matter.
             ASSERT_EQ(h.getPTZParamList().size(), 2u);
             EXPECT_EQ(h.getPTZParamList()[1].getChannelId(), 2);
         }},
    });
    // Under the root tag VirtualPTZ, a read without a VirtualPTZParamList element empties the
    // one-item list set beforehand.
    runReadCases<VirtualPTZParam>({
        {"no VirtualPTZParamList",
         [](VirtualPTZParam& h) { h.setVirtualPTZParamList(std::vector<VirtualPTZParamItem>(1)); },
         "<VirtualPTZ />", true, [](const VirtualPTZParam& h) { EXPECT_TRUE(h.getVirtualPTZParamList().empty()); }},
        {"items of any tag", {},
         "<VirtualPTZ><VirtualPTZParamList><X PTZEnableFlag=\"true\" VirtualUARTId=\"3\" /></VirtualPTZParamList>"
         "</VirtualPTZ>",
         true,
         [](const VirtualPTZParam& h) {
             // An item tagged X is still read as a VirtualPTZParamItem, with its enable flag and
             // UART id taken from the attributes.
             ASSERT_EQ(h.getVirtualPTZParamList().size(), 1u);
             EXPECT_TRUE(h.getVirtualPTZParamList()[0].getPTZEnableFlag());
             EXPECT_EQ(h.getVirtualPTZParamList()[0].getVirtualUARTId(), 3);
         }},
    });
    // The fisheye holder follows the same rule: no list element gives an empty list.
    runReadCases<FisheyePTZParam>({
        {"no FisheyePTZParamList",
         [](FisheyePTZParam& h) { h.setFisheyePTZParamList(std::vector<FisheyePTZParamItem>(1)); },
         "<FisheyePTZ />", true, [](const FisheyePTZParam& h) { EXPECT_TRUE(h.getFisheyePTZParamList().empty()); }},
    });
    // The control-device holder does the same with its PTZControlDeviceParamList.
    runReadCases<PTZControlDeviceParam>({
        {"no PTZControlDeviceParamList",
         [](PTZControlDeviceParam& h) {
             h.setPTZControlDeviceParamList(std::vector<PTZControlDeviceParamItem>(1));
         },
         "<PTZControlDeviceParam />", true,
         [](const PTZControlDeviceParam& h) { EXPECT_TRUE(h.getPTZControlDeviceParamList().empty()); }},
    });
    // The setup sets a path and the internal flag. The XML carries neither, so the read must reset
    // both.
    runReadCases<PTZControlDeviceItem>({
        {"missing values reset", [](PTZControlDeviceItem& d) { d.setDevicePath("/dev/ttyS1"); d.setInternalFlag(true); },
         "<PTZControlDeviceItem ID=\"2\" DeviceAddr=\"1\" />", true,
         [](const PTZControlDeviceItem& d) {
             // ID and DeviceAddr come from the attributes. The path set beforehand becomes empty
             // and InternalFlag becomes false.
             EXPECT_EQ(d.getID(), 2);
             EXPECT_EQ(d.getDeviceAddr(), 1);
             EXPECT_EQ(d.getDevicePath(), "");
             EXPECT_FALSE(d.getInternalFlag());
         }},
    });
    // An empty path is still written.
    EXPECT_EQ(written(PTZControlDeviceItem()),
              "<PTZControlDeviceItem ID=\"0\" DevicePath=\"\" DeviceAddr=\"0\" Speedkbps=\"0\" MaxSpeed=\"0\" "
              "HmotoRangeAngle=\"0\" VmotoRangeAngle=\"0\" InternalFlag=\"false\" />\n");
    // The control-device holder's list items carry the holder's own name.
    EXPECT_EQ(writtenList(std::vector<PTZControlDeviceParam>(1), "L"),
              "<L>\n\t<PTZControlDeviceParam InternalFlag=\"false\" ThreeDimensionalPositioningFlag=\"false\" "
              "OSDSupportFlag=\"false\">\n\t\t<PTZControlDeviceParamList />\n\t</PTZControlDeviceParam>\n</L>\n");
}
