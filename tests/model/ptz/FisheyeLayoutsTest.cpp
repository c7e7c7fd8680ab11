// Fisheye video layouts: FisheyeVideoLayoutSupport, FisheyeVideoLayout and
// VideoRect, with the lines the layout support mapper prints.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DomainVectorContainer.h"
#include "FisheyeVideoLayoutSupport.h"
#include "RecordTestSupport.h"

using namespace rt;

namespace
{
// The fixed start of the line the mapper prints for each record it writes. The expected outputs
// append the sensor size, width and height.
const std::string kSizesLine = ".\\FisheyeVideoLayoutSupportXml.cpp41 nSensorSize = ";

// Builds a layout support record from sensor size, width and height, using the setter names the
// record defines.
FisheyeVideoLayoutSupport support(int sensor, int width, int height)
{
    FisheyeVideoLayoutSupport s;
    s.setSensorSize(sensor);
    s.setwidth(width);
    s.setheight(height);
    return s;
}

// Builds a VideoRect from a channel number and four doubles, using the setter names as the record
// spells them.
VideoRect rect(int channel, double x, double y, double w, double h)
{
    VideoRect r;
    r.setchannleID(channel);
    r.setstartX(x);
    r.setstartY(y);
    r.setwidth(w);
    r.setheight(h);
    return r;
}
} // namespace

TEST(FisheyeLayouts, EdgeCases)
{
    // Each double is written with six decimals, as printf's %f does; for example, 0 becomes
    // "0.000000".
    runWriteCases<VideoRect>({
        {"doubles with six decimals; the channel spelt channleID", [] { return rect(2, 0.5, 0, 0.5, 1); },
         "<VideoRect channleID=\"2\" startX=\"0.500000\" startY=\"0.000000\" width=\"0.500000\" "
         "height=\"1.000000\" />\n"},
    });
    // The attribute "channelID" is not the one the reader looks for, so the held channel 3 resets
    // to 0. The unscannable "x" gives 0, and the missing width resets 0.3 to 0.
    runReadCases<VideoRect>({
        {"channelID is not the channel; a double that does not scan reads 0",
         [](VideoRect& r) { r = rect(3, 0.1, 0.2, 0.3, 0.4); },
         "<VideoRect channelID=\"2\" startX=\"0.25\" startY=\"x\" />", true,
         [](const VideoRect& r) {
             EXPECT_EQ(r.getchannleID(), 0);
             EXPECT_EQ(r.getstartX(), 0.25);
             EXPECT_EQ(r.getstartY(), 0.0);
             EXPECT_EQ(r.getwidth(), 0.0);
         }},
    });
    runReadCases<FisheyeVideoLayout>({
        {"no rectangle list empties the rectangles; a missing mode reads 0",
         [](FisheyeVideoLayout& l) {
             // The mode and the one-rectangle list are held so that their reset by an empty
             // element is observable.
             l.setDewarpMode(4);
             l.setVideoRectList({rect(1, 0, 0, 1, 1)});
         },
         "<FisheyeVideoLayout />", true,
         [](const FisheyeVideoLayout& l) {
             EXPECT_EQ(l.getDewarpMode(), 0);
             EXPECT_TRUE(l.getVideoRectList().empty());
         }},
        {"rectangles of any tag", {},
         "<FisheyeVideoLayout DewarpMode=\"2\"><VideoRectList><Rect channleID=\"1\" /><VideoRect channleID=\"2\" />"
         "</VideoRectList></FisheyeVideoLayout>",
         true,
         [](const FisheyeVideoLayout& l) {
             // A rectangle tagged "Rect" is read as well as one tagged VideoRect, so the list
             // holds two.
             ASSERT_EQ(l.getVideoRectList().size(), 2u);
             EXPECT_EQ(l.getVideoRectList()[1].getchannleID(), 2);
         }},
    });

    // The lenient reader prints one line per missing value and goes on.
    runReadCases<FisheyeVideoLayoutSupport>({
        {"nothing at all: five lines, zeros, no layouts",
         [](FisheyeVideoLayoutSupport& s) {
             // The held sizes and the one layout make each reset observable.
             s = support(1, 2, 3);
             s.setFisheyeVideoLayoutList(std::vector<FisheyeVideoLayout>(1));
         },
         "<FisheyeVideoLayoutSupport />", true,
         [](const FisheyeVideoLayoutSupport& s) {
             // Each missing value resets to 0 or empty and adds one printed line, the last string
             // of the case. The read still returns true.
             EXPECT_EQ(s.getSensorSize(), 0);
             EXPECT_EQ(s.getwidth(), 0);
             EXPECT_EQ(s.getheight(), 0);
             EXPECT_TRUE(s.getFisheyeVideoLayoutList().empty());
         },
         "getProperty get SensorSize failed \n"
         "getProperty get m_nwidth failed \n"
         "getProperty get m_nheight failed \n"
         "getConfigNode NODE_FISHEYE_VIDEO_LAYOUT_LIST failed\n"
         "parseDomainXmlNode objFisheyeVideoLayoutList failed\n"},
        {"an empty layout list prints nothing", {},
         "<FisheyeVideoLayoutSupport SensorSize=\"5\" width=\"1920\" height=\"1080\"><FisheyeVideoLayoutList />"
         "</FisheyeVideoLayoutSupport>",
         true,
         [](const FisheyeVideoLayoutSupport& s) {
             // A present but empty layout list clears the layouts and prints nothing.
             EXPECT_EQ(s.getSensorSize(), 5);
             EXPECT_EQ(s.getheight(), 1080);
             EXPECT_TRUE(s.getFisheyeVideoLayoutList().empty());
         }},
        {"width alone missing; text that is no number reads 0 without a line", {},
         "<FisheyeVideoLayoutSupport SensorSize=\"abc\" height=\"7\"><FisheyeVideoLayoutList><L DewarpMode=\"3\" />"
         "</FisheyeVideoLayoutList></FisheyeVideoLayoutSupport>",
         true,
         [](const FisheyeVideoLayoutSupport& s) {
             // "abc" is present, so it reads 0 without a line. Only the missing width is reported,
             // and the layout tagged "L" is still read.
             EXPECT_EQ(s.getSensorSize(), 0);
             ASSERT_EQ(s.getFisheyeVideoLayoutList().size(), 1u);
             EXPECT_EQ(s.getFisheyeVideoLayoutList()[0].getDewarpMode(), 3);
         },
         "getProperty get m_nwidth failed \n"},
    });

    // Writing one record: one line with 41 and its sizes, and an empty
    // layout list element.
    {
        // The expected text shows the lines printed while `out` exists, as returned by take().
        Output out;
        const std::string text = written(support(4, 1280, 960));
        EXPECT_EQ(out.take(), kSizesLine + "4 ,nwidth = 1280  nheight = 960  \n");
        EXPECT_EQ(text, "<FisheyeVideoLayoutSupport SensorSize=\"4\" width=\"1280\" height=\"960\">\n"
                        "\t<FisheyeVideoLayoutList />\n</FisheyeVideoLayoutSupport>\n");
    }
    // Writing a list of two: the size line with 113 first, then one line per
    // record; an empty list prints the size 0.
    {
        // Only the second record gets a layout, so its layout list element has one child.
        DomainVectorContainer<FisheyeVideoLayoutSupport> two;
        two.domainList() = {support(1, 2, 3), support(4, 5, 6)};
        two.domainList()[1].setFisheyeVideoLayoutList(std::vector<FisheyeVideoLayout>(1));
        Node node = newNode("FisheyeVideoLayoutSupportList");
        Output out;
        ASSERT_TRUE(virtualWrite<FisheyeVideoLayoutSupport>(two, node));
        Node none = newNode("FisheyeVideoLayoutSupportList");
        // Writing an empty container also returns true and adds only its size line.
        ASSERT_TRUE(virtualWrite<FisheyeVideoLayoutSupport>(DomainVectorContainer<FisheyeVideoLayoutSupport>(), none));
        // Each list write prints its size line first, then one line per record. The empty list
        // therefore prints only a size of 0.
        EXPECT_EQ(out.take(), ".\\FisheyeVideoLayoutSupportXml.cpp113 p_objFisheyeVideoLayoutSupportList.size() = 2  \n" +
                                  kSizesLine + "1 ,nwidth = 2  nheight = 3  \n" + kSizesLine +
                                  "4 ,nwidth = 5  nheight = 6  \n"
                                  ".\\FisheyeVideoLayoutSupportXml.cpp113 "
                                  "p_objFisheyeVideoLayoutSupportList.size() = 0  \n");
        EXPECT_EQ(print(node),
                  "<FisheyeVideoLayoutSupportList>\n"
                  "\t<FisheyeVideoLayoutSupport SensorSize=\"1\" width=\"2\" height=\"3\">\n"
                  "\t\t<FisheyeVideoLayoutList />\n\t</FisheyeVideoLayoutSupport>\n"
                  "\t<FisheyeVideoLayoutSupport SensorSize=\"4\" width=\"5\" height=\"6\">\n"
                  "\t\t<FisheyeVideoLayoutList>\n\t\t\t<FisheyeVideoLayout DewarpMode=\"0\">\n"
                  "\t\t\t\t<VideoRectList />\n\t\t\t</FisheyeVideoLayout>\n\t\t</FisheyeVideoLayoutList>\n"
                  "\t</FisheyeVideoLayoutSupport>\n"
                  "</FisheyeVideoLayoutSupportList>\n");
    }
    // An empty node prints nothing, in both forms.
    {
        // A default Node is empty. Both create calls return false, and the empty captured text
        // shows that nothing is printed in either form.
        Node empty;
        Output out;
        EXPECT_FALSE(FisheyeVideoLayoutSupportXml().createList(std::vector<FisheyeVideoLayoutSupport>(1), empty));
        EXPECT_FALSE(FisheyeVideoLayoutSupportXml().createSingle(support(1, 1, 1), empty));
        EXPECT_EQ(out.take(), "");
    }
    // The type ids are compared as raw numbers.
    EXPECT_EQ(FisheyeVideoLayoutSupport().getDomainType(), 4514);
    EXPECT_EQ(FisheyeVideoLayout().getDomainType(), 4508);
    EXPECT_EQ(VideoRect().getDomainType(), 4500);
}
