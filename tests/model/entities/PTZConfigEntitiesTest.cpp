// PTZ configuration entities: EtPTZChannelReq, EtOperatorType with its logged
// fallbacks and its per-item list line, and the strict EtPTZLastStateConfig
// and EtPTZUserConfig.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DomainVectorContainer.h"
#include "EtOperatorType.h"
#include "EtPTZChannelReq.h"
#include "EtPTZLastStateConfig.h"
#include "EtPTZUserConfig.h"
#include "RecordTestSupport.h"

using namespace rt;

namespace {
// The default user configuration writes every field as 0 except Speed, which is 32. The four empty
// lists are still written as empty children.
const std::string kPtzConfigDefaultUserConfig =
    "<EtPTZUserConfig VerticalMaxPositionNum=\"0\">\n"
    "\t<PTZNorth NorthPos=\"0\" />\n"
    "\t<PTZKeeper StatusId=\"0\" KeeperType=\"0\" KeeperIdFromType=\"0\" WaitTime=\"0\" />\n"
    "\t<PTZSpeed ChannelId=\"0\" Speed=\"32\" />\n"
    "\t<PresetList />\n"
    "\t<PTZTourParamList />\n"
    "\t<PTZScanList />\n"
    "\t<PTZTraceList />\n"
    "</EtPTZUserConfig>\n";

// The children of a user configuration, in mapping order, each with a value
// of 7 somewhere; the text of the element without child `skip` (-1: all).
const char* const kPtzConfigChildren[] = {
    "<PTZNorth NorthPos=\"7\" />",
    "<PTZKeeper KeeperType=\"7\" />",
    "<PTZSpeed Speed=\"7\" />",
    "<PresetList><PTZPreset PresetId=\"7\" /></PresetList>",
    "<PTZTourParamList><PTZTour TourId=\"7\" /></PTZTourParamList>",
    "<PTZScanList><PTZScan ScanId=\"7\" /></PTZScanList>",
    "<PTZTraceList><PTZTrack ID=\"7\" /></PTZTraceList>",
};
// Index 0 of the read values is the attribute, so child i lands at index i+1 in ptzConfigValues.
std::string ptzConfigUserText(int skip)
{
    std::string text = "<EtPTZUserConfig VerticalMaxPositionNum=\"7\">";
    // Seven children; a skip of -1 matches no index, so all of them are included.
    for (int i = 0; i < 7; ++i)
        if (i != skip)
            text += kPtzConfigChildren[i];
    return text + "</EtPTZUserConfig>";
}

// A configuration whose every field holds -1 somewhere.
void ptzConfigHeld(EtPTZUserConfig& c)
{
    // Each field is set to -1, so any field the read leaves alone can be told apart from one it
    // wrote 7 into.
    c.setVerticalMaxPositionNum(-1);
    PTZNorth north;
    north.setNorthPos(-1);
    c.setPTZNorth(north);
    PTZKeeper keeper;
    keeper.setKeeperType(-1);
    c.setPTZKeeper(keeper);
    PTZSpeed speed;
    speed.setSpeed(-1);
    c.setPTZSpeed(speed);
    PTZPreset preset;
    preset.setPresetId(-1);
    c.setPresetList({preset});
    PTZTour tour;
    tour.setTourId(-1);
    c.setPTZTourParamList({tour});
    PTZScan scan;
    scan.setScanId(-1);
    c.setPTZScanList({scan});
    PTZTrack track;
    track.setID(-1);
    c.setPTZTraceList({track});
}

// Each field's value: 7 when it was read, -1 when it was left.
std::vector<int> ptzConfigValues(const EtPTZUserConfig& c)
{
    // Returns the item's value only when the list holds exactly one item. An emptied list, or one
    // with more items, gives 0.
    auto first = [](const auto& list, auto get) { return list.size() == 1 ? get(list[0]) : 0; };
    // Eight values in mapping order: the attribute first, then the seven children as listed in
    // kPtzConfigChildren.
    return {c.getVerticalMaxPositionNum(),
            c.getPTZNorth().getNorthPos(),
            c.getPTZKeeper().getKeeperType(),
            c.getPTZSpeed().getSpeed(),
            first(c.getPresetList(), [](const PTZPreset& p) { return p.getPresetId(); }),
            first(c.getPTZTourParamList(), [](const PTZTour& t) { return t.getTourId(); }),
            first(c.getPTZScanList(), [](const PTZScan& s) { return s.getScanId(); }),
            first(c.getPTZTraceList(), [](const PTZTrack& t) { return t.getID(); })};
}
} // namespace

// Checks the fallback ids of EtOperatorType and the exact log line printed for each missing id.
TEST(PTZConfigEntities, OperatorTypeLogsAndFallsBack)
{
    // A new record starts with OperatorType 0 and both ids at 1.
    runWriteCases<EtOperatorType>({
        {"a new record holds the ids 1", [] { return EtOperatorType(); },
         "<EtOperatorType OperatorType=\"0\" CameraID=\"1\" PTZID=\"1\" />\n"},
    });
    // Presets 4, 5 and 6, so both the fallbacks and the reset of OperatorType to 0 are visible.
    const auto held = [](EtOperatorType& o) {
        o.setOperatorType(4);
        o.setCameraID(5);
        o.setPTZID(6);
    };
    // A missing OperatorType silently reads 0. A missing CameraID or PTZID falls back to 1 and
    // prints its own line, CameraID's line first.
    runReadCases<EtOperatorType>({
        {"no attributes: 0, 1, 1 and both lines", held, "<OperatorType />", true,
         [](const EtOperatorType& o) {
             EXPECT_EQ(o.getOperatorType(), 0);
             EXPECT_EQ(o.getCameraID(), 1);
             EXPECT_EQ(o.getPTZID(), 1);
         },
         "getProperty get nCameraID =1 failed \ngetProperty get nPTZID = 1  failed \n"},
        {"CameraID 0 is read; only the PTZ id line", held, "<OperatorType OperatorType=\"2\" CameraID=\"0\" />", true,
         [](const EtOperatorType& o) {
             EXPECT_EQ(o.getOperatorType(), 2);
             EXPECT_EQ(o.getCameraID(), 0);
             EXPECT_EQ(o.getPTZID(), 1);
         },
         "getProperty get nPTZID = 1  failed \n"},
        {"\"CameraId\" is not the attribute", held, "<OperatorType CameraId=\"3\" PTZID=\"9\" />", true,
         [](const EtOperatorType& o) {
             EXPECT_EQ(o.getCameraID(), 1);
             EXPECT_EQ(o.getPTZID(), 9);
         },
         "getProperty get nCameraID =1 failed \n"},
    });
    // This record reads the "CameraId" spelling and ignores "CameraID"; DataChannelId is absent
    // and reads 0.
    runReadCases<EtPTZChannelReq>({
        {"the channel request spells \"CameraId\"", {}, "<PTZChannelReq CameraId=\"3\" CameraID=\"9\" />", true,
         [](const EtPTZChannelReq& r) {
             EXPECT_EQ(r.getCameraId(), 3);
             EXPECT_EQ(r.getDataChannelId(), 0);
         }},
    });
}

// The per-item hook of the list reader: one line per item, in order, before
// the item is read; never on a single read or on a write.
TEST(PTZConfigEntities, OperatorTypeListReadNamesEachItem)
{
    // The second item lacks CameraID and the third has a different tag, so the log order and tag
    // tolerance can both be checked.
    const std::string three =
        "<OperatorTypeList><EtOperatorType OperatorType=\"1\" CameraID=\"1\" PTZID=\"1\" />"
        "<EtOperatorType OperatorType=\"2\" PTZID=\"2\" />"
        "<Other OperatorType=\"3\" CameraID=\"3\" PTZID=\"3\" /></OperatorTypeList>";
    DomainVectorContainer<EtOperatorType> list;
    std::string printed;
    {
        // Output captures everything printed while it is in scope; take() returns the captured
        // text.
        Output out;
        ASSERT_TRUE(virtualRead<EtOperatorType>(three, list));
        printed = out.take();
    }
    // Item 1's fallback line follows its "i= 1" line, showing the hook prints before the item is
    // read.
    EXPECT_EQ(printed, "   i= 0 \n   i= 1 \ngetProperty get nCameraID =1 failed \n   i= 2 \n");
    ASSERT_EQ(list.domainList().size(), 3u);
    // The item tagged Other is still read; its OperatorType is 3.
    EXPECT_EQ(list.domainList()[2].getOperatorType(), 3);

    // The list form called directly appends, and counts from 0 again.
    std::vector<EtOperatorType> items(1);
    {
        Output out;
        Node node = element("<L><A CameraID=\"1\" PTZID=\"1\" /></L>");
        // items already holds one default element; parseList adds after it, and its counter starts
        // again at 0.
        ASSERT_TRUE(EtOperatorTypeXml().parseList(node, items));
        printed = out.take();
    }
    EXPECT_EQ(printed, "   i= 0 \n");
    EXPECT_EQ(items.size(), 2u);

    {
        Output out;
        EtOperatorType one;
        // Both ids are present, so this single read prints no fallback line either.
        ASSERT_TRUE(readInto("<OperatorType CameraID=\"1\" PTZID=\"1\" />", one));
        (void)writtenList(list.domainList(), "OperatorTypeList");
        Node empty = element("<OperatorTypeList />");
        std::vector<EtOperatorType> none;
        // An empty list element succeeds and prints nothing, since there is no item to name.
        ASSERT_TRUE(EtOperatorTypeXml().parseList(empty, none));
        printed = out.take();
    }
    EXPECT_EQ(printed, "");
}

// Covers the strict EtPTZUserConfig and EtPTZLastStateConfig: required parts, silent or logged
// failures, list item naming and a null target node.
TEST(PTZConfigEntities, StrictConfigurations)
{
    // A default user configuration: seven children, the speed's own 32.
    EXPECT_EQ(written(EtPTZUserConfig()), kPtzConfigDefaultUserConfig);
    {
        EtPTZUserConfig back;
        // Preloaded with -1 everywhere, so rewriting the text identically proves the read
        // overwrote every field.
        ptzConfigHeld(back);
        ASSERT_TRUE(readInto(kPtzConfigDefaultUserConfig, back));
        EXPECT_EQ(written(back), kPtzConfigDefaultUserConfig);
    }

    // Every child is required: without one the read fails silently, the
    // fields before it read, the ones from it on left as they were.
    for (int skip = -1; skip < 7; ++skip) {
        // Labels the row with the skipped index, where -1 means no child was skipped.
        SCOPED_TRACE(skip);
        EtPTZUserConfig c;
        ptzConfigHeld(c);
        bool ok;
        std::string printed;
        {
            Output out;
            ok = readInto(ptzConfigUserText(skip), c);
            printed = out.take();
        }
        // The read succeeds only when nothing is skipped.
        EXPECT_EQ(ok, skip < 0);
        EXPECT_EQ(printed, "");
        // Worked example, skip 2 (PTZSpeed): indices 3 to 7 become -1, giving
        // {7,7,7,-1,-1,-1,-1,-1}; the attribute, North and Keeper were read.
        std::vector<int> expected(8, 7);
        if (skip >= 0)
            for (std::size_t i = static_cast<std::size_t>(skip) + 1; i < expected.size(); ++i)
                expected[i] = -1;
        EXPECT_EQ(ptzConfigValues(c), expected);
    }
    // The attribute is checked before any child, so even the PTZNorth present in the text is left
    // at -1.
    runReadCases<EtPTZUserConfig>({
        {"no VerticalMaxPositionNum: its line, false, nothing read", ptzConfigHeld,
         "<EtPTZUserConfig><PTZNorth NorthPos=\"7\" /></EtPTZUserConfig>", false,
         [](const EtPTZUserConfig& c) { EXPECT_EQ(ptzConfigValues(c), std::vector<int>(8, -1)); },
         "EtPTZUserConfigXml::parseDomainXmlNode get VerticalMaxPositionNum failed \n"},
    });

    // Both fields are preset to -1, so the cases below show exactly which parts each read wrote.
    const auto heldState = [](EtPTZLastStateConfig& c) {
        c.setPTZOperateID(-1);
        PTZOperationInfo info;
        info.setType(-1);
        c.setPTZOperationInfo(info);
    };
    // A missing PTZOperateID logs a line and stops the read. A missing child fails silently after
    // the id has been read.
    runReadCases<EtPTZLastStateConfig>({
        {"both present", heldState,
         "<EtPTZLastStateConfig PTZOperateID=\"3\"><PTZOperationInfo Type=\"2\" /></EtPTZLastStateConfig>", true,
         [](const EtPTZLastStateConfig& c) {
             EXPECT_EQ(c.getPTZOperateID(), 3);
             EXPECT_EQ(c.getPTZOperationInfo().getType(), 2);
         }},
        {"no PTZOperateID: its line, false, nothing read", heldState,
         "<EtPTZLastStateConfig><PTZOperationInfo Type=\"2\" /></EtPTZLastStateConfig>", false,
         [](const EtPTZLastStateConfig& c) {
             EXPECT_EQ(c.getPTZOperateID(), -1);
             EXPECT_EQ(c.getPTZOperationInfo().getType(), -1);
         },
         "EtPTZLastStateConfigXml::parseDomainXmlNode get PTZOperateID failed \n"},
        {"no operation child: false without a line, the id read", heldState,
         "<EtPTZLastStateConfig PTZOperateID=\"3\" />", false,
         [](const EtPTZLastStateConfig& c) {
             EXPECT_EQ(c.getPTZOperateID(), 3);
             EXPECT_EQ(c.getPTZOperationInfo().getType(), -1);
         }},
    });
    {
        const std::string text = written(EtPTZLastStateConfig());
        // rfind with position 0 only matches at the start, so this is a prefix check; CommonID is
        // the operation info's first attribute.
        EXPECT_EQ(text.rfind("<EtPTZLastStateConfig PTZOperateID=\"0\">\n\t<PTZOperationInfo CommonID=\"0\" ", 0), 0u)
            << text;
    }

    // Lists name their items without "Et"; a list stops at its first failing item.
    std::vector<EtPTZLastStateConfig> states(2);
    states[1].setPTZOperateID(5);
    // Two records are written; the second has id 5.
    const std::string list = writtenList(states, "EtPTZLastStateConfigList");
    Node node = element(list);
    std::vector<Node> items;
    // Items are found under "PTZLastStateConfig", the class name without its "Et".
    ASSERT_TRUE(node->getConfigNodes("PTZLastStateConfig", items));
    EXPECT_EQ(items.size(), 2u);
    DomainVectorContainer<EtPTZUserConfig> users;
    users.domainList().resize(1);
    // Preloaded with 9 to show whether the failed list read changed the container.
    users.domainList()[0].setVerticalMaxPositionNum(9);
    {
        Output out;
        // The only item lacks all seven required children, so the whole list read returns false.
        EXPECT_FALSE(virtualRead<EtPTZUserConfig>(
            "<EtPTZUserConfigList><PTZUserConfig VerticalMaxPositionNum=\"1\" /></EtPTZUserConfigList>", users));
    }
    ASSERT_EQ(users.domainList().size(), 1u);
    // After the failure the container still holds its single preloaded item with 9.
    EXPECT_EQ(users.domainList()[0].getVerticalMaxPositionNum(), 9);

    Node none;
    // Writing into an empty Node fails and returns false.
    EXPECT_FALSE(EtPTZUserConfigXml().createDomainXmlNode(EtPTZUserConfig(), none));
}
