// PTZ scans, tours and tracks: PTZScan, PTZTour, PTZTourPoint, PTZTourNode,
// PTZTrack and PTZTraceCmdItem.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DomainVectorContainer.h"
#include "PTZScan.h"
#include "PTZTour.h"
#include "PTZTourNode.h"
#include "PTZTrack.h"
#include "RecordTestSupport.h"

using namespace rt;

namespace
{
// Builds a trace command that sets only the id and the zoom position, so list tests can tell items
// apart by those two fields; for example command(2, 20) reads back with CmdID 2 and ZoomPos 20.
PTZTraceCmdItem command(int id, int zoom)
{
    PTZTraceCmdItem c;
    c.setCmdID(id);
    c.setZoomPos(zoom);
    return c;
}
} // namespace

TEST(PtzRoutes, EdgeCases)
{
    // Each case gives a name, a setup run on the record before reading, the document, the expected
    // read result and a check. The first setup stores one command, so the empty list after reading
    // a document without CmdItemList shows that reading clears the old list rather than keeping
    // it.
    runReadCases<PTZTrack>({
        {"no CmdItemList empties the commands",
         [](PTZTrack& t) { t.setCmdItemList({command(1, 2)}); }, "<PTZTrack ID=\"3\" Name=\"t\" />", true,
         [](const PTZTrack& t) {
             EXPECT_EQ(t.getID(), 3);
             EXPECT_EQ(t.getName(), "t");
             EXPECT_TRUE(t.getCmdItemList().empty());
         }},
        {"commands of any tag, in document order", {},
         "<PTZTrack StartZoomPos=\"-4\"><CmdItemList><PTZTraceCmdItem CmdID=\"5\" /><Step CmdID=\"6\" PanSteps=\"2\" />"
         "</CmdItemList></PTZTrack>",
         true,
         [](const PTZTrack& t) {
             EXPECT_EQ(t.getStartZoomPos(), -4);
             // ASSERT rather than EXPECT, so the indexing below never runs past the end when the
             // count is wrong.
             ASSERT_EQ(t.getCmdItemList().size(), 2u);
             // The children are tagged PTZTraceCmdItem and Step, yet both become commands in
             // document order, and the Step's PanSteps value of 2 is kept.
             EXPECT_EQ(t.getCmdItemList()[0].getCmdID(), 5);
             EXPECT_EQ(t.getCmdItemList()[1].getCmdID(), 6);
             EXPECT_EQ(t.getCmdItemList()[1].getPanSteps(), 2);
         }},
    });
    // The setup stores the name "old", so reading an empty name shows that a missing TourName
    // overwrites the name. The points are tagged Point and PTZTourPoint, and both are read.
    runReadCases<PTZTour>({
        {"no TourName empties the name; points of any tag", [](PTZTour& t) { t.setTourName("old"); },
         "<PTZTour TourId=\"1\"><PTZTourPointV2List><Point PresetId=\"7\" SpeedValue=\"3\" />"
         "<PTZTourPoint PresetId=\"8\" StopTime=\"10\" /></PTZTourPointV2List></PTZTour>",
         true,
         [](const PTZTour& t) {
             EXPECT_EQ(t.getTourName(), "");
             ASSERT_EQ(t.getPTZTourPointV2List().size(), 2u);
             EXPECT_EQ(t.getPTZTourPointV2List()[0].getPresetId(), 7);
             EXPECT_EQ(t.getPTZTourPointV2List()[0].getSpeedValue(), 3);
             EXPECT_EQ(t.getPTZTourPointV2List()[1].getStopTime(), 10);
         }},
        {"no point list empties the points",
         [](PTZTour& t) { t.setPTZTourPointV2List(std::vector<PTZTourPoint>(3)); }, "<PTZTour />", true,
         [](const PTZTour& t) { EXPECT_TRUE(t.getPTZTourPointV2List().empty()); }},
    });
    // The setup stores Speed 9, so reading 0 shows that a missing Speed resets the field instead
    // of keeping the earlier value.
    runReadCases<PTZTourNode>({
        {"no Speed reads 0", [](PTZTourNode& n) { n.setSpeed(9); },
         "<PTZTourNode ChannelId=\"1\" TourId=\"2\" PresetId=\"3\" WaitTime=\"4\" />", true,
         [](const PTZTourNode& n) {
             EXPECT_EQ(n.getWaitTime(), 4);
             EXPECT_EQ(n.getSpeed(), 0);
         }},
    });
    // The setup stores "old", so an empty ScanName after reading comes from the missing attribute.
    runReadCases<PTZScan>({
        {"no ScanName empties the name", [](PTZScan& s) { s.setScanName("old"); }, "<PTZScan ScanId=\"1\" />",
         true, [](const PTZScan& s) { EXPECT_EQ(s.getScanName(), ""); }},
    });

    // Empty lists are written as empty list elements.
    EXPECT_NE(written(PTZTrack()).find("\t<CmdItemList />\n"), std::string::npos);
    // The search string includes the tab and the newline, so the empty list must appear on its own
    // line, indented once under the record.
    EXPECT_NE(written(PTZTour()).find("\t<PTZTourPointV2List />\n"), std::string::npos);

    // Three commands through the registry's entry point: three children in
    // order, read back equal.
    DomainVectorContainer<PTZTraceCmdItem> commands;
    // The zoom values are ten times the ids, so the loop below can check both fields of each item
    // with one formula.
    commands.domainList() = {command(1, 10), command(2, 20), command(3, 30)};
    Node node = newNode("PTZTraceCmdItemList");
    // The writer is chosen by the item type and fills the container's items into node, which was
    // created with the list tag.
    ASSERT_TRUE(virtualWrite<PTZTraceCmdItem>(commands, node));
    const std::string text = print(node);
    EXPECT_EQ(childTags(text), std::vector<std::string>(3, "PTZTraceCmdItem"));
    DomainVectorContainer<PTZTraceCmdItem> back;
    // Reading into a fresh container, so the three items can only come from the text.
    ASSERT_TRUE(virtualRead<PTZTraceCmdItem>(text, back));
    ASSERT_EQ(back.domainList().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        // For i = 0, 1, 2 this expects CmdID 1, 2, 3 and ZoomPos 10, 20, 30.
        EXPECT_EQ(back.domainList()[i].getCmdID(), static_cast<int>(i) + 1);
        EXPECT_EQ(back.domainList()[i].getZoomPos(), 10 * (static_cast<int>(i) + 1));
    }

    // Copies are deep; the type ids stay.
    PTZTrack track;
    track.setCmdItemList({command(1, 1)});
    // The copy is changed only after it is constructed, so the original still having one command
    // shows the two records do not share a list.
    PTZTrack trackCopy(track);
    trackCopy.setCmdItemList({command(2, 2), command(3, 3)});
    EXPECT_EQ(track.getCmdItemList().size(), 1u);
    EXPECT_EQ(trackCopy.getDomainType(), 267);
    PTZScan scan;
    scan.setPTZPresetV2List(std::vector<PTZPreset>(1));
    PTZScan scanCopy;
    // Copy assignment here rather than construction, so both copy paths are covered, each with the
    // same check that the original is left unchanged.
    scanCopy = scan;
    scanCopy.setPTZPresetV2List({});
    EXPECT_EQ(scan.getPTZPresetV2List().size(), 1u);
    EXPECT_EQ(scanCopy.getDomainType(), 251);
    EXPECT_EQ(PTZTour().getDomainType(), 258);
    EXPECT_EQ(PTZTourPoint().getDomainType(), 263);
    EXPECT_EQ(PTZTourNode().getDomainType(), 260);
    EXPECT_EQ(PTZTraceCmdItem().getDomainType(), 265);

    // A record of another type is refused.
    PTZTour tour;
    // The PTZTrack reader is given a PTZTour and a PTZTour document; TourId staying 0 instead of 4
    // shows that nothing is read before the refusal.
    EXPECT_FALSE(virtualRead<PTZTrack>("<PTZTour TourId=\"4\" />", tour));
    EXPECT_EQ(tour.getTourId(), 0);
}
