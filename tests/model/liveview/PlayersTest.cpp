// Player and playback commands and the player's messages, strict both ways.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "DomainVectorContainer.h"
#include "LayoutVDRectInfo.h"
#include "LiveVideoPlayerParam.h"
#include "LiveVideoRate.h"
#include "MessageControlUIOperate.h"
#include "MessageMediaPlayerEvent.h"
#include "OperateLayoutVDRect.h"
#include "OperateRecordPlayback.h"
#include "RecordChannelPlayback.h"
#include "RecordPlaybackParam.h"
#include "RecordTestSupport.h"

using namespace rt;

namespace {
// A complete rectangle with all six attributes, spliced in wherever a parent needs a valid child.
// Later checks look for its height of 6 to confirm it was taken.
const std::string kRect = "<LayoutVDRectInfo DisplayId=\"1\" WindowId=\"2\" x=\"3\" y=\"4\" width=\"5\" height=\"6\" />";

// Sets only the display, x and a width of 640, leaving the other fields at their defaults.
LayoutVDRectInfo rect(int32_t display, int32_t x)
{
    LayoutVDRectInfo r;
    r.setDisplayId(display);
    r.setx(x);
    r.setwidth(640);
    return r;
}

// Builds a playback entry whose placed window uses the channel both as its ChannelId and as the
// rectangle's x. For example, item("b", 2) gives x 2, which CopiesAndLists checks.
OperateRecordPlayback item(const char* device, int32_t channel)
{
    OperateRecordPlayback p;
    p.setDeviceID(device);
    OperateLayoutVDRect w;
    w.setChannelId(channel);
    w.setLayoutVDRectInfo(rect(1, channel));
    p.setOperateLayoutVDRect(w);
    return p;
}

// What a strict read of one element does: its result and what it printed.
struct Strict
{
    const char* name;
    // Parses the XML into a fresh record and returns whether the read succeeded.
    std::function<bool(const std::string&)> read;
    std::string xml;
    bool result;
    // The exact expected output; it is empty when the read is expected to print nothing.
    std::string printed;
};

// Hides the record type so that cases for different types fit in one vector. Each call reads into
// a new default T, so no case sees another case's values.
template <class T>
std::function<bool(const std::string&)> reader()
{
    return [](const std::string& xml) {
        T record;
        return readInto(xml, record);
    };
}
} // namespace

// The missing-attribute texts: the mapper's name and the attribute, except
// the playback times, which are named with a leading "nn".
TEST(Players, StrictMessages)
{
    // Each case supplies every attribute the mapper checks before the missing one, which also pins
    // down the order of the checks: RecordPlaybackParam reports BeginTime, then EndTime, then
    // locateTime, then Rate. The last three cases cover children. A missing ParamList child fails
    // with no text. A rectangle child that fails prints its message, yet its parent still returns
    // true. An item that fails inside the list fails the whole channel playback.
    const std::vector<Strict> cases = {
        {"rectangle without height", reader<LayoutVDRectInfo>(),
         "<LayoutVDRectInfo DisplayId=\"1\" WindowId=\"2\" x=\"3\" y=\"4\" width=\"5\" />", false,
         "LayoutVDRectInfoXml::parseDomainXmlNode get height failed \n"},
        {"placed channel without StreamId", reader<OperateLayoutVDRect>(),
         "<OperateLayoutVDRect ChannelId=\"1\">" + kRect + "</OperateLayoutVDRect>", false,
         "OperateLayoutVDRectXml::parseDomainXmlNode get StreamId failed \n"},
        {"live player without refreshFlag", reader<LiveVideoPlayerParam>(),
         "<LiveVideoPlayerParam CommandType=\"1\" DisplayId=\"1\" WindowId=\"1\" StretchModeFlag=\"true\" "
         "GlobalStretchModeFlag=\"false\" AudioFlag=\"true\" Rate=\"1\">" + kRect + "</LiveVideoPlayerParam>",
         false, "LiveVideoPlayerParamXml::parseDomainXmlNode get refreshFlag failed \n"},
        {"live rate without its rate", reader<LiveVideoRate>(), "<LiveVideoRate DisplayId=\"1\" WindowId=\"2\" />",
         false, "LiveVideoRateXml::parseDomainXmlNode get LiveVideoRate failed \n"},
        {"playback without BeginTime", reader<RecordPlaybackParam>(),
         "<RecordPlaybackParam CommandType=\"1\" DisplayId=\"1\" WindowId=\"1\" ChannelId=\"1\" DeviceID=\"d\" "
         "SkipBlankSpaceFlag=\"true\" AudioFlag=\"true\" />",
         false, "RecordPlaybackParamXml::parseDomainXmlNode get nnBeginTime failed \n"},
        {"playback without EndTime", reader<RecordPlaybackParam>(),
         "<RecordPlaybackParam CommandType=\"1\" DisplayId=\"1\" WindowId=\"1\" ChannelId=\"1\" DeviceID=\"d\" "
         "SkipBlankSpaceFlag=\"true\" AudioFlag=\"true\" BeginTime=\"1\" />",
         false, "RecordPlaybackParamXml::parseDomainXmlNode get nnEndTime failed \n"},
        {"playback without locateTime", reader<RecordPlaybackParam>(),
         "<RecordPlaybackParam CommandType=\"1\" DisplayId=\"1\" WindowId=\"1\" ChannelId=\"1\" DeviceID=\"d\" "
         "SkipBlankSpaceFlag=\"true\" AudioFlag=\"true\" BeginTime=\"1\" EndTime=\"2\" />",
         false, "RecordPlaybackParamXml::parseDomainXmlNode get nnlocateTime failed \n"},
        {"playback without Rate", reader<RecordPlaybackParam>(),
         "<RecordPlaybackParam CommandType=\"1\" DisplayId=\"1\" WindowId=\"1\" ChannelId=\"1\" DeviceID=\"d\" "
         "SkipBlankSpaceFlag=\"true\" AudioFlag=\"true\" BeginTime=\"1\" EndTime=\"2\" locateTime=\"1\" />",
         false, "RecordPlaybackParamXml::parseDomainXmlNode get Rate failed \n"},
        {"channel playback without SkipBlankSpaceFlag", reader<RecordChannelPlayback>(),
         "<RecordChannelPlayback CommandType=\"1\" DisplayId=\"1\" Rate=\"1.0\" />", false,
         "RecordChannelPlaybackXml::parseDomainXmlNode get SkipBlankSpaceFlag failed \n"},
        {"channel playback without BeginTime", reader<RecordChannelPlayback>(),
         "<RecordChannelPlayback CommandType=\"1\" DisplayId=\"1\" Rate=\"1.0\" SkipBlankSpaceFlag=\"false\" />",
         false, "RecordChannelPlaybackXml::parseDomainXmlNode get nnBeginTime failed \n"},
        {"channel playback without EndTime", reader<RecordChannelPlayback>(),
         "<RecordChannelPlayback CommandType=\"1\" DisplayId=\"1\" Rate=\"1.0\" SkipBlankSpaceFlag=\"false\" "
         "BeginTime=\"0\" />",
         false, "RecordChannelPlaybackXml::parseDomainXmlNode get nnEndTime failed \n"},
        {"playback item without DeviceID", reader<OperateRecordPlayback>(), "<OperateRecordPlayback />", false,
         "OperateRecordPlaybackXml::parseDomainXmlNode get DeviceID failed \n"},
        {"player event without PlaybackTime", reader<MessageMediaPlayerEvent>(),
         "<MessageMediaPlayerEvent DisplayId=\"1\" WindowId=\"2\" EventId=\"3\" />", false,
         "MessageMediaPlayerEventXml::parseDomainXmlNode get PlaybackTime failed \n"},
        {"UI operation without OperateName", reader<MessageControlUIOperate>(),
         "<MessageControlUIOperate OperateType=\"1\"><ParamList /></MessageControlUIOperate>", false,
         "MessageControlUIOperateXml::parseDomainXmlNode get OperateName failed \n"},
        {"a missing child fails without a message", reader<MessageControlUIOperate>(),
         "<MessageControlUIOperate OperateType=\"1\" OperateName=\"n\"><KVAttributeList /></MessageControlUIOperate>",
         false, ""},
        {"a failing child prints its own message, once, and is passed over", reader<RecordPlaybackParam>(),
         "<RecordPlaybackParam CommandType=\"1\" DisplayId=\"1\" WindowId=\"1\" ChannelId=\"1\" DeviceID=\"d\" "
         "SkipBlankSpaceFlag=\"true\" AudioFlag=\"true\" BeginTime=\"1\" EndTime=\"2\" locateTime=\"1\" "
         "Rate=\"1.5\"><LayoutVDRectInfo DisplayId=\"1\" WindowId=\"2\" x=\"3\" /></RecordPlaybackParam>",
         true, "LayoutVDRectInfoXml::parseDomainXmlNode get y failed \n"},
        {"an item that fails, fails the channel playback", reader<RecordChannelPlayback>(),
         "<RecordChannelPlayback CommandType=\"1\" DisplayId=\"1\" Rate=\"1.0\" SkipBlankSpaceFlag=\"false\" "
         "BeginTime=\"0\" EndTime=\"9\"><OperateRecordPlaybackList><OperateRecordPlayback />"
         "</OperateRecordPlaybackList></RecordChannelPlayback>",
         false, "OperateRecordPlaybackXml::parseDomainXmlNode get DeviceID failed \n"},
    };
    // SCOPED_TRACE labels any failure with the case name. A new Output for each case keeps printed
    // text from one case out of the next.
    for (const Strict& c : cases) {
        SCOPED_TRACE(c.name);
        Output out;
        // The read must run before take(), so everything it printed is already captured when the
        // text is compared.
        EXPECT_EQ(c.read(c.xml), c.result);
        EXPECT_EQ(out.take(), c.printed);
    }
}

TEST(Players, EdgeCases)
{
    // Attributes are read in order and stored as they go. A read that fails at height keeps
    // DisplayId 1, x 3 and width 5, and height stays at its default of 0.
    runReadCases<LayoutVDRectInfo>({
        {"no height: the fields before it are taken", {},
         "<LayoutVDRectInfo DisplayId=\"1\" WindowId=\"2\" x=\"3\" y=\"4\" width=\"5\" />", false,
         [](const LayoutVDRectInfo& r) {
             EXPECT_EQ(r.getDisplayId(), 1);
             EXPECT_EQ(r.getx(), 3);
             EXPECT_EQ(r.getwidth(), 5);
             EXPECT_EQ(r.getheight(), 0);
         },
         "LayoutVDRectInfoXml::parseDomainXmlNode get height failed \n"},
    });

    // Presets a rectangle with display 7 and x 70 so the cases can tell whether the held rectangle
    // was replaced.
    const auto holdsWindow = [](OperateLayoutVDRect& w) { w.setLayoutVDRectInfo(rect(7, 70)); };
    runReadCases<OperateLayoutVDRect>({
        {"no rectangle child: fails without a message, the attributes taken", holdsWindow,
         "<OperateLayoutVDRect ChannelId=\"3\" StreamId=\"1\" />", false,
         [](const OperateLayoutVDRect& w) {
             // ChannelId and StreamId are already stored although the read fails. The read fails
             // with no message because the rectangle child is absent.
             EXPECT_EQ(w.getChannelId(), 3);
             EXPECT_EQ(w.getStreamId(), 1);
             EXPECT_EQ(w.getLayoutVDRectInfo().getDisplayId(), 7);
         }},
        {"a rectangle without x: reported, the rectangle kept, the read succeeds", holdsWindow,
         "<OperateLayoutVDRect ChannelId=\"3\" StreamId=\"1\"><LayoutVDRectInfo DisplayId=\"9\" WindowId=\"1\" "
         "y=\"1\" width=\"1\" height=\"1\" /></OperateLayoutVDRect>",
         true,
         [](const OperateLayoutVDRect& w) {
             // The child rectangle lacks x, so it prints its own message. The held rectangle stays
             // at display 7 and x 70 rather than taking the child's DisplayId 9, and the parent
             // read still succeeds.
             EXPECT_EQ(w.getLayoutVDRectInfo().getDisplayId(), 7);
             EXPECT_EQ(w.getLayoutVDRectInfo().getx(), 70);
         },
         "LayoutVDRectInfoXml::parseDomainXmlNode get x failed \n"},
    });

    // Shared valid attributes for every channel case. The Rate of 0.5 is read as a float.
    const std::string channelAttributes =
        "CommandType=\"2\" DisplayId=\"1\" Rate=\"0.5\" SkipBlankSpaceFlag=\"true\" BeginTime=\"100\" EndTime=\"200\"";
    // Presets one item, "old" on channel 4, to show whether a read replaces the list or keeps it.
    const auto holdsItems = [](RecordChannelPlayback& p) { p.setOperateRecordPlaybackList({item("old", 4)}); };
    runReadCases<RecordChannelPlayback>({
        {"an empty item list: no items", holdsItems,
         "<RecordChannelPlayback " + channelAttributes + "><OperateRecordPlaybackList /></RecordChannelPlayback>",
         true,
         [](const RecordChannelPlayback& p) {
             // An empty list element clears the held item and succeeds. The attributes are read
             // alongside it, for example EndTime 200.
             EXPECT_TRUE(p.getOperateRecordPlaybackList().empty());
             EXPECT_FLOAT_EQ(p.getRate(), 0.5f);
             EXPECT_EQ(p.getEndTime(), 200);
         }},
        {"no item list: fails, the items kept", holdsItems, "<RecordChannelPlayback " + channelAttributes + " />",
         false,
         [](const RecordChannelPlayback& p) {
             // Unlike MonitorAbility, a missing item list fails this read, and the held "old" item
             // stays.
             ASSERT_EQ(p.getOperateRecordPlaybackList().size(), 1u);
             EXPECT_EQ(p.getOperateRecordPlaybackList()[0].getDeviceID(), "old");
         }},
        {"an item without DeviceID: fails, the items kept", holdsItems,
         "<RecordChannelPlayback " + channelAttributes + "><OperateRecordPlaybackList>"
         "<OperateRecordPlayback DeviceID=\"a\"><OperateLayoutVDRect ChannelId=\"1\" StreamId=\"0\">" + kRect +
             "</OperateLayoutVDRect></OperateRecordPlayback><I /></OperateRecordPlaybackList></RecordChannelPlayback>",
         false,
         [](const RecordChannelPlayback& p) {
             // The first item is valid but the second, <I />, lacks DeviceID. The read fails with
             // that item's message, and the list keeps "old" rather than holding the one item that
             // did parse.
             ASSERT_EQ(p.getOperateRecordPlaybackList().size(), 1u);
             EXPECT_EQ(p.getOperateRecordPlaybackList()[0].getDeviceID(), "old");
         },
         "OperateRecordPlaybackXml::parseDomainXmlNode get DeviceID failed \n"},
        {"items of any tag replace the old ones", holdsItems,
         "<RecordChannelPlayback " + channelAttributes + "><OperateRecordPlaybackList>"
         "<I DeviceID=\"b\"><OperateLayoutVDRect ChannelId=\"6\" StreamId=\"1\">" + kRect +
             "</OperateLayoutVDRect></I></OperateRecordPlaybackList></RecordChannelPlayback>",
         true,
         [](const RecordChannelPlayback& p) {
             // An item tagged "I" is accepted. Its nested placed window and rectangle are parsed
             // in full, giving channel 6 and height 6 from kRect.
             ASSERT_EQ(p.getOperateRecordPlaybackList().size(), 1u);
             const OperateRecordPlayback& i = p.getOperateRecordPlaybackList()[0];
             EXPECT_EQ(i.getDeviceID(), "b");
             EXPECT_EQ(i.getOperateLayoutVDRect().getChannelId(), 6);
             EXPECT_EQ(i.getOperateLayoutVDRect().getLayoutVDRectInfo().getheight(), 6);
         }},
    });

    // CommandType "x" gives 0. A flag is true only for the text true in any letter case: "TRUE" is
    // true, while "yes", "1" and "False" are false. Rate is read as an integer, so "2.5" gives 2.
    runReadCases<LiveVideoPlayerParam>({
        {"a flag that is neither true nor false reads false, a number-less int 0", {},
         "<LiveVideoPlayerParam CommandType=\"x\" DisplayId=\"1\" WindowId=\"2\" StretchModeFlag=\"yes\" "
         "GlobalStretchModeFlag=\"TRUE\" refreshFlag=\"1\" AudioFlag=\"False\" Rate=\"2.5\">" + kRect +
             "</LiveVideoPlayerParam>",
         true,
         [](const LiveVideoPlayerParam& p) {
             EXPECT_EQ(p.getCommandType(), 0);
             EXPECT_FALSE(p.getStretchModeFlag());
             EXPECT_TRUE(p.getGlobalStretchModeFlag());
             EXPECT_FALSE(p.getrefreshFlag());
             EXPECT_EQ(p.getRate(), 2);
             EXPECT_EQ(p.getLayoutVDRectInfo().getheight(), 6);
         }},
    });

    // Presets a parameter map holding the key "old".
    const auto holdsParams = [](MessageControlUIOperate& m) {
        KVAttributeList params;
        params.setAttributeSequence({{"old", "1"}});
        m.setParamList(params);
    };
    runReadCases<MessageControlUIOperate>({
        {"parameters under KVAttributeList are not ParamList", holdsParams,
         "<MessageControlUIOperate OperateType=\"1\" OperateName=\"n\"><KVAttributeList "
         "AttributeSequenceName=\"s\" /></MessageControlUIOperate>",
         false,
         [](const MessageControlUIOperate& m) {
             // A KVAttributeList child is not taken as ParamList, so the read fails silently.
             // OperateName "n" is already stored, and the old parameter remains.
             EXPECT_EQ(m.getOperateName(), "n");
             EXPECT_EQ(m.getParamList().getAttributeSequence().count("old"), 1u);
         }},
        {"a ParamList replaces the parameters", holdsParams,
         "<MessageControlUIOperate OperateType=\"1\" OperateName=\"n\"><ParamList AttributeSequenceName=\"s\">"
         "<AttributeSequence><Attribute AttributeName=\"k\" AttributeValue=\"v\" /></AttributeSequence>"
         "</ParamList></MessageControlUIOperate>",
         true,
         [](const MessageControlUIOperate& m) {
             // A ParamList child replaces the whole parameter map, leaving only k=v, and sets the
             // sequence name.
             EXPECT_EQ(m.getParamList().getAttributeSequenceName(), "s");
             EXPECT_EQ(m.getParamList().getAttributeSequence(), (KVAttributeMap{{"k", "v"}}));
         }},
    });
}

TEST(Players, WrittenForms)
{
    // A default channel playback writes all six attributes, with the float Rate in six-decimal
    // form. It always emits the item list element, empty here.
    runWriteCases<RecordChannelPlayback>({
        {"no items: six attributes and an empty list", [] { return RecordChannelPlayback(); },
         "<RecordChannelPlayback CommandType=\"0\" DisplayId=\"0\" Rate=\"0.000000\" SkipBlankSpaceFlag=\"false\" "
         "BeginTime=\"0\" EndTime=\"0\">\n"
         "\t<OperateRecordPlaybackList />\n"
         "</RecordChannelPlayback>\n"},
    });
    // BeginTime -1 is written as a signed number. The rectangle child is written with zeros even
    // though it was never set.
    runWriteCases<RecordPlaybackParam>({
        {"a float rate: 1.5 as 1.500000",
         [] {
             RecordPlaybackParam p;
             p.setDeviceID("nvr");
             p.setBeginTime(-1);
             p.setlocateTime(30);
             p.setRate(1.5f);
             return p;
         },
         "<RecordPlaybackParam CommandType=\"0\" DisplayId=\"0\" WindowId=\"0\" ChannelId=\"0\" DeviceID=\"nvr\" "
         "SkipBlankSpaceFlag=\"false\" AudioFlag=\"false\" BeginTime=\"-1\" EndTime=\"0\" locateTime=\"30\" "
         "Rate=\"1.500000\">\n"
         "\t<LayoutVDRectInfo DisplayId=\"0\" WindowId=\"0\" x=\"0\" y=\"0\" width=\"0\" height=\"0\" />\n"
         "</RecordPlaybackParam>\n"},
    });
    // An integer Rate is written without decimals, and each boolean flag is written in lowercase.
    runWriteCases<LiveVideoPlayerParam>({
        {"an int rate: 2 as 2",
         [] {
             LiveVideoPlayerParam p;
             p.setrefreshFlag(true);
             p.setRate(2);
             return p;
         },
         "<LiveVideoPlayerParam CommandType=\"0\" DisplayId=\"0\" WindowId=\"0\" StretchModeFlag=\"false\" "
         "GlobalStretchModeFlag=\"false\" refreshFlag=\"true\" AudioFlag=\"false\" Rate=\"2\">\n"
         "\t<LayoutVDRectInfo DisplayId=\"0\" WindowId=\"0\" x=\"0\" y=\"0\" width=\"0\" height=\"0\" />\n"
         "</LiveVideoPlayerParam>\n"},
    });
    // The parameter map is written under the tag ParamList. It holds an AttributeSequence element
    // with one Attribute per entry, and each level is indented by one more tab.
    runWriteCases<MessageControlUIOperate>({
        {"the attribute list under ParamList",
         [] {
             MessageControlUIOperate m;
             m.setOperateType(3);
             m.setOperateName("switch");
             KVAttributeList params;
             params.setAttributeSequenceName("args");
             params.setAttributeSequence({{"window", "4"}});
             m.setParamList(params);
             return m;
         },
         "<MessageControlUIOperate OperateType=\"3\" OperateName=\"switch\">\n"
         "\t<ParamList AttributeSequenceName=\"args\">\n"
         "\t\t<AttributeSequence>\n"
         "\t\t\t<Attribute AttributeName=\"window\" AttributeValue=\"4\" />\n"
         "\t\t</AttributeSequence>\n"
         "\t</ParamList>\n"
         "</MessageControlUIOperate>\n"},
    });
}

TEST(Players, CopiesAndLists)
{
    RecordChannelPlayback p;
    p.setOperateRecordPlaybackList({item("a", 1), item("b", 2)});
    // The copy is taken before the original's list is cleared. The test expects it to keep both
    // items and their nested rectangles, for example x 2 on the second item.
    RecordChannelPlayback copy(p);
    p.setOperateRecordPlaybackList({});
    ASSERT_EQ(copy.getOperateRecordPlaybackList().size(), 2u);
    EXPECT_EQ(copy.getOperateRecordPlaybackList()[1].getOperateLayoutVDRect().getLayoutVDRectInfo().getx(), 2);
    // Copy construction and assignment keep the domain type number of each record, including the
    // nested placed window.
    EXPECT_EQ(copy.getDomainType(), 5305);
    OperateRecordPlayback assigned;
    assigned = copy.getOperateRecordPlaybackList()[0];
    EXPECT_EQ(assigned.getDomainType(), 5306);
    EXPECT_EQ(assigned.getOperateLayoutVDRect().getDomainType(), 5301);

    // A list read that fails leaves the container as it was.
    DomainVectorContainer<LiveVideoRate> rates;
    // Three default records, so a failed read can be detected by the size staying at 3.
    rates.domainList().resize(3);
    {
        Output out;
        // The second item has no attributes. DisplayId is the first one checked, so its message is
        // the only one printed.
        EXPECT_FALSE(virtualRead<LiveVideoRate>(
            "<LiveVideoRateList><LiveVideoRate DisplayId=\"1\" WindowId=\"2\" LiveVideoRate=\"25\" /><LiveVideoRate />"
            "</LiveVideoRateList>",
            rates));
        EXPECT_EQ(out.take(), "LiveVideoRateXml::parseDomainXmlNode get DisplayId failed \n");
    }
    // A list read that fails leaves the container's three records untouched.
    EXPECT_EQ(rates.domainList().size(), 3u);
    // A successful read with an item tagged "R" replaces the three records with the one it parsed.
    ASSERT_TRUE(virtualRead<LiveVideoRate>(
        "<LiveVideoRateList><R DisplayId=\"1\" WindowId=\"2\" LiveVideoRate=\"25\" /></LiveVideoRateList>", rates));
    ASSERT_EQ(rates.domainList().size(), 1u);
    EXPECT_EQ(rates.domainList()[0].getLiveVideoRate(), 25);
}
