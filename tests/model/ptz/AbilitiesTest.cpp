// PTZ capabilities: the capability records, the composite PTZAbilityParam and
// the summary PTZAbility, the OSD, speed table, tilt and vertical limit items,
// and the preset, guard, lamp, north, timer and 3D position items.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DomainVectorContainer.h"
#include "PTZAbility.h"
#include "PTZAbilityParam.h"
#include "RecordTestSupport.h"

using namespace rt;

namespace
{
// Builds a PTZProtocol from an id and a name so that a list can be filled in one expression. The
// cases use it to put a distinct, non-empty entry into a list, so its name or count can be checked
// after a copy or a read.
PTZProtocol protocol(int id, const char* name)
{
    PTZProtocol p;
    p.setProtocolId(id);
    p.setProtocolName(name);
    return p;
}

// Builds a MagnifyPTSpeedParam with `stages` rows, each numbered from 1, so every row can be told
// apart after a round trip. For example, magnification(4, 3) gives rows with pan speeds 41, 42 and
// 43 and tilt speeds -1, -2 and -3.
MagnifyPTSpeedParam magnification(int magnify, int stages)
{
    MagnifyPTSpeedParam m;
    m.setMagnify(magnify);
    std::vector<PTZStageToSpeedParam> rows;
    // Counts from 1 up to and including `stages`, so each stage number equals the row's 1-based
    // position. A count of 0 gives an empty row list.
    for (int i = 1; i <= stages; ++i) {
        PTZStageToSpeedParam row;
        row.setStage(i);
        row.setPanSpeed(magnify * 10 + i);
        // Negative tilt speeds check that signed values survive a write and a read.
        row.setTiltSpeed(-i);
        rows.push_back(row);
    }
    m.setPTZStageToSpeedParamList(rows);
    return m;
}

// A composite whose members and lists all differ from their defaults.
void holdValues(PTZAbilityParam& a)
{
    // Every value set here differs from its default. A read case can then tell which members the
    // reader replaced and which it left alone. For example, the empty-element case expects speed
    // type 2 and a trace maximum of 30 to survive.
    PTSpeedTable table;
    table.setSpeedType(2);
    table.setMagnifyPTSpeedParamList({magnification(1, 1)});
    a.setPTSpeedTable(table);
    TraceAbilityParam trace;
    trace.setTraceMaxSecond(30);
    a.setTraceAbilityParam(trace);
    BrushParam brush;
    brush.setEnable(true);
    a.setBrushParam(brush);
    // Two default OSD items make the list non-empty. A read must clear it to pass the "nothing"
    // case.
    a.setPTZOSDParamList(std::vector<PTZOSDParam>(2));
    a.setPTZProtocolList({protocol(1, "P")});
    // The count is 7, not 0, so a read that resets the count to 0 is observable.
    a.setVerticalMaxPositionNum(7);
}

// The five one-flag items: written as "true"/"false", read in any case, any
// other text or none reads false, extra attributes and children are ignored.
template <class T>
void checkFlagItem(const char* tag)
{
    // Labels failures with the tag, because the same template runs for seven record types.
    SCOPED_TRACE(tag);
    T on;
    on.setEnable(true);
    // The writer produces a self-closing element under the given tag with a lowercase "true". A
    // default record writes "false".
    EXPECT_EQ(written(on), std::string("<") + tag + " Enable=\"true\" />\n");
    EXPECT_EQ(written(T()), std::string("<") + tag + " Enable=\"false\" />\n");
    // Each case pairs an XML tail, appended after "<T", with the flag the read must produce. The
    // element is always named T, so the read does not depend on the element name matching the
    // type.
    struct Case
    {
        const char* xml;
        bool enable;
    };
    // "TRUE" and "True" read true, even with an extra attribute and a child element present. "1",
    // "yes" and a missing attribute all read false.
    for (const Case& c : {Case{" Enable=\"TRUE\" />", true}, Case{" Enable=\"True\" Other=\"1\"><X /></T>", true},
                          Case{" Enable=\"1\" />", false}, Case{" Enable=\"yes\" />", false}, Case{" />", false}}) {
        SCOPED_TRACE(c.xml);
        T record;
        // The record starts at the opposite of the expected value, so each case proves the read
        // wrote the flag. This includes the case where a missing attribute resets true to false.
        record.setEnable(!c.enable);
        std::string xml = std::string("<T") + c.xml;
        // readInto returns true even when the text is not a recognised boolean. An unrecognised
        // value shows only in the flag.
        EXPECT_TRUE(readInto(xml, record));
        EXPECT_EQ(record.getEnable(), c.enable);
    }
}
} // namespace

TEST(PtzCapabilities, Records)
{
    // A default composite: empty lists, its count 0, every member at its own
    // defaults with its own type id.
    const PTZAbilityParam a;
    // The domain type ids are compared as raw numbers. A change to any id in the model breaks
    // these expectations.
    EXPECT_EQ(a.getDomainType(), 238);
    EXPECT_TRUE(a.getPTZOSDParamList().empty());
    EXPECT_TRUE(a.getPTZProtocolList().empty());
    EXPECT_EQ(a.getVerticalMaxPositionNum(), 0);
    EXPECT_EQ(a.getScanAbilityParam().getDomainType(), 302);
    EXPECT_EQ(a.getBrushParam().getDomainType(), 417);
    EXPECT_EQ(a.getLightParam().getDomainType(), 418);
    EXPECT_EQ(a.getMaxOpticalMagnificationParam().getDomainType(), 1875);
    EXPECT_EQ(a.getTraceAbilityParam().getDomainType(), 358);
    EXPECT_EQ(a.getTourAbilityParam().getDomainType(), 357);
    EXPECT_EQ(a.getPTZSpeedParam().getDomainType(), 254);
    EXPECT_EQ(a.getPTSpeedTable().getDomainType(), 1880);
    // The eight nested items have consecutive ids, listed here in id order. The loop therefore
    // checks nested[i] against 1881 + i; for example, the 3D position item at index 7 must be
    // 1888.
    const int nested[] = {a.getTiltAngleDisplayParam().getDomainType(),
                          a.getVerticalMaxPositionParam().getDomainType(),
                          a.getPresetPosAbilityParam().getDomainType(),
                          a.getGuardPosAbilityParam().getDomainType(),
                          a.getInfraredLampAbilityParam().getDomainType(),
                          a.getDueNorthAbilityParam().getDomainType(),
                          a.getTimerAbilityParam().getDomainType(),
                          a.getThreeDimensionalPositionAbilityParam().getDomainType()};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(nested[i], 1881 + i);
    // The default guard and scan items both start disabled.
    EXPECT_FALSE(a.getGuardPosAbilityParam().getEnable());
    EXPECT_FALSE(a.getScanAbilityParam().getEnable());

    // Copies carry their own lists.
    PTZAbilityParam source;
    source.setPTZProtocolList({protocol(1, "A")});
    // The copy is taken before its list is changed. Afterwards the source must still hold one
    // protocol while the copy holds two, so the two objects must not share list storage.
    PTZAbilityParam copy(source);
    std::vector<PTZProtocol> more = copy.getPTZProtocolList();
    more.push_back(protocol(2, "B"));
    copy.setPTZProtocolList(more);
    EXPECT_EQ(source.getPTZProtocolList().size(), 1u);
    EXPECT_EQ(copy.getPTZProtocolList().size(), 2u);
    EXPECT_EQ(PTZAbility().getDomainType(), 237);
    EXPECT_EQ(PTZProtocol().getDomainType(), 250);
    EXPECT_EQ(PTZOSDParam().getDomainType(), 244);

    // The six item mappers read silently.
    runReadCases<TourAbilityParam>({
        {"only TourEndID", [](TourAbilityParam& t) { t.setEnable(true); }, "<TourAbilityParam TourEndID=\"16\" />",
         true,
         [](const TourAbilityParam& t) {
             // The earlier enable flag is reset to false, and the missing begin id and preset
             // count read 0. A read replaces every field, whether or not its attribute is present.
             EXPECT_EQ(t.getTourEndID(), 16);
             EXPECT_EQ(t.getTourMaxPresetNum(), 0);
             EXPECT_EQ(t.getTourBeginID(), 0);
             EXPECT_FALSE(t.getEnable());
         }},
    });
    // The standalone scan reader accepts an element named ScanAbilityParamV2 and reads "True" as
    // true. The held MaxScanNum of 8 is reset to 0 because the attribute is absent.
    runReadCases<ScanAbilityParam>({
        {"a missing MaxScanNum never keeps the earlier value", [](ScanAbilityParam& s) { s.setMaxScanNum(8); },
         "<ScanAbilityParamV2 ScanEndID=\"4\" Enable=\"True\" />", true,
         [](const ScanAbilityParam& s) {
             EXPECT_EQ(s.getMaxScanNum(), 0);
             EXPECT_EQ(s.getScanEndID(), 4);
             EXPECT_TRUE(s.getEnable());
         }},
    });
    // "TRUE" reads true regardless of case. "yes" reads false and overrides a held true.
    runReadCases<TraceAbilityParam>({
        {"Enable TRUE", {}, "<TraceAbilityParam Enable=\"TRUE\" TraceMaxSecond=\"30\" />", true,
         [](const TraceAbilityParam& t) {
             EXPECT_TRUE(t.getEnable());
             EXPECT_EQ(t.getTraceMaxSecond(), 30);
         }},
        {"Enable yes", [](TraceAbilityParam& t) { t.setEnable(true); }, "<TraceAbilityParam Enable=\"yes\" />", true,
         [](const TraceAbilityParam& t) { EXPECT_FALSE(t.getEnable()); }},
    });
    // The missing real magnification resets the held 20 to 0, while the present attribute is read
    // as given.
    runReadCases<MaxOpticalMagnificationParam>({
        {"missing values reset", [](MaxOpticalMagnificationParam& m) { m.setMaxRealOpticalMagnification(20); },
         "<MaxOpticalMagnificationParam MaxOpticalMagnification=\"30\" />", true,
         [](const MaxOpticalMagnificationParam& m) {
             EXPECT_EQ(m.getMaxOpticalMagnification(), 30);
             EXPECT_EQ(m.getMaxRealOpticalMagnification(), 0);
         }},
    });
    // Brush and light follow the same one-flag rules as the five items checked in the last test.
    checkFlagItem<BrushParam>("BrushParam");
    checkFlagItem<LightParam>("LightParam");

    // A list of three brushes: three "BrushParam" children in order, and back.
    std::vector<BrushParam> brushes(3);
    // Only the middle brush is enabled, so the order of the written and read children is visible.
    brushes[1].setEnable(true);
    // The list is written under the given list tag. Each item becomes a tab-indented BrushParam
    // child, in vector order.
    const std::string list = writtenList(brushes, "BrushParamList");
    EXPECT_EQ(list, "<BrushParamList>\n\t<BrushParam Enable=\"false\" />\n\t<BrushParam Enable=\"true\" />\n"
                    "\t<BrushParam Enable=\"false\" />\n</BrushParamList>\n");
    std::vector<BrushParam> back;
    Node node = element(list);
    // parseList fills the empty vector from the list's children. The assertion on the size stops
    // the test before any index goes out of range.
    ASSERT_TRUE(BrushParamXml().parseList(node, back));
    ASSERT_EQ(back.size(), 3u);
    EXPECT_FALSE(back[0].getEnable());
    EXPECT_TRUE(back[1].getEnable());
    EXPECT_FALSE(back[2].getEnable());
    // The scan limits' list items keep the class name.
    EXPECT_EQ(writtenList(std::vector<ScanAbilityParam>(1), "ScanAbilityParamV2List"),
              "<ScanAbilityParamV2List>\n\t<ScanAbilityParam MaxScanNum=\"0\" ScanBeginID=\"0\" ScanEndID=\"0\" "
              "Enable=\"false\" />\n</ScanAbilityParamV2List>\n");
}

TEST(PtzAbilityComposite, Mappings)
{
    // The expected text fixes the writer's layout. The count comes first as an attribute, then
    // every child element in member order, and lists and nested lists appear as self-closing
    // elements even when empty. Reordering the writer breaks this case.
    runWriteCases<PTZAbilityParam>({
        {"defaults: the count, sixteen children and two empty lists, in member order",
         [] { return PTZAbilityParam(); },
         "<PTZAbilityParam VerticalMaxPositionNum=\"0\">\n"
         "\t<MaxOpticalMagnificationParam MaxOpticalMagnification=\"0\" MaxRealOpticalMagnification=\"0\" />\n"
         "\t<PTZOSDParamList />\n"
         "\t<PTZSpeedParam PanStepPeriod=\"0\" TiltStepPeriod=\"0\" PanGotoMaxSpeed=\"0\" TiltGotoMaxSpeed=\"0\" "
         "MinSpeed=\"0\" MaxSpeed=\"0\" Enable=\"false\">\n"
         "\t\t<SpeedList />\n"
         "\t</PTZSpeedParam>\n"
         "\t<TraceAbilityParam TraceMaxSecond=\"0\" TraceMaxCmdNum=\"0\" TraceBeginID=\"0\" TraceEndID=\"0\" "
         "Enable=\"false\" />\n"
         "\t<TourAbilityParam TourMaxPresetNum=\"0\" TourBeginID=\"0\" TourEndID=\"0\" Enable=\"false\" />\n"
         "\t<ScanAbilityParam MaxScanNum=\"0\" ScanBeginID=\"0\" ScanEndID=\"0\" Enable=\"false\" />\n"
         "\t<PTSpeedTable SpeedType=\"0\">\n"
         "\t\t<MagnifyPTSpeedParamList />\n"
         "\t</PTSpeedTable>\n"
         "\t<TiltAngleDisplayParam MotorTiltMinAngle=\"0\" MotorTiltMaxAngle=\"0\" DisplayTiltMinAngle=\"0\" "
         "DisplayTiltMaxAngle=\"0\" />\n"
         "\t<VerticalMaxPositionParam VerticalMaxPositionMost=\"0\" VerticalMaxPositionMore=\"0\" />\n"
         "\t<PresetPosAbilityParam IDRangeFrom=\"0\" IDRangeTo=\"0\" MaxPresetNum=\"0\" Enable=\"false\" />\n"
         "\t<GuardPosAbilityParam Enable=\"false\" />\n"
         "\t<InfraredLampAbilityParam Enable=\"false\" />\n"
         "\t<DueNorthAbilityParam Enable=\"false\" />\n"
         "\t<TimerAbilityParam Enable=\"false\" />\n"
         "\t<ThreeDimensionalPositionAbilityParam Enable=\"false\" />\n"
         "\t<PTZProtocolList />\n"
         "\t<BrushParam Enable=\"false\" />\n"
         "\t<LightParam Enable=\"false\" />\n"
         "</PTZAbilityParam>\n"},
    });

    // The first case checks what a bare element resets; the second checks order-independent child
    // lookup. The third shows that inside the composite, the scan child is found under
    // "ScanAbilityParam": the V2 element is skipped and MaxScanNum 2 is read.
    runReadCases<PTZAbilityParam>({
        {"nothing: the members stay, the lists empty, the count 0", holdValues, "<PTZAbilityParam />", true,
         [](const PTZAbilityParam& a) {
             // With no content, both lists and the count are cleared. Nested members whose child
             // elements are absent keep the values set by holdValues.
             EXPECT_TRUE(a.getPTZOSDParamList().empty());
             EXPECT_TRUE(a.getPTZProtocolList().empty());
             EXPECT_EQ(a.getVerticalMaxPositionNum(), 0);
             EXPECT_EQ(a.getPTSpeedTable().getSpeedType(), 2);
             EXPECT_EQ(a.getPTSpeedTable().getMagnifyPTSpeedParamList().size(), 1u);
             EXPECT_EQ(a.getTraceAbilityParam().getTraceMaxSecond(), 30);
             EXPECT_TRUE(a.getBrushParam().getEnable());
         }},
        {"children in any order, each by its name; a second one of a name is not read", holdValues,
         "<PTZAbilityParam VerticalMaxPositionNum=\"3\"><LightParam Enable=\"true\" />"
         "<TraceAbilityParam TraceMaxCmdNum=\"64\" /><TraceAbilityParam TraceMaxCmdNum=\"99\" />"
         "<PTZProtocolList><Protocol ProtocolId=\"4\" ProtocolName=\"x\" /></PTZProtocolList>"
         "<PTZOSDParamList><PTZOSDParam X=\"-5\" /><Item ShowTime=\"2\" /></PTZOSDParamList></PTZAbilityParam>",
         true,
         [](const PTZAbilityParam& a) {
             // The count and LightParam are read from the element, even though the children come
             // in a different order than the writer's.
             EXPECT_EQ(a.getVerticalMaxPositionNum(), 3);
             EXPECT_TRUE(a.getLightParam().getEnable());
             // Only the first TraceAbilityParam is read (64, not 99). Because that child lacks
             // TraceMaxSecond, the held 30 resets to 0.
             EXPECT_EQ(a.getTraceAbilityParam().getTraceMaxCmdNum(), 64);
             EXPECT_EQ(a.getTraceAbilityParam().getTraceMaxSecond(), 0);
             // The protocol item is tagged "Protocol" and one OSD item is tagged "Item", yet both
             // lists are read. List items are taken whatever their tag.
             ASSERT_EQ(a.getPTZProtocolList().size(), 1u);
             EXPECT_EQ(a.getPTZProtocolList()[0].getProtocolName(), "x");
             ASSERT_EQ(a.getPTZOSDParamList().size(), 2u);
             EXPECT_EQ(a.getPTZOSDParamList()[0].getX(), -5);
             EXPECT_EQ(a.getPTZOSDParamList()[1].getShowTime(), 2);
             // The speed table is absent from this XML, so it keeps its held speed type of 2.
             EXPECT_EQ(a.getPTSpeedTable().getSpeedType(), 2);
         }},
        {"the scan limits child is \"ScanAbilityParam\", not \"ScanAbilityParamV2\"", {},
         "<PTZAbilityParam><ScanAbilityParamV2 MaxScanNum=\"1\" /><ScanAbilityParam MaxScanNum=\"2\" />"
         "</PTZAbilityParam>",
         true, [](const PTZAbilityParam& a) { EXPECT_EQ(a.getScanAbilityParam().getMaxScanNum(), 2); }},
    });

    // Only InternalPTZFlag is given. Every other flag, every count and the protocol list set
    // beforehand must be reset.
    runReadCases<PTZAbility>({
        {"only InternalPTZFlag TRUE",
         [](PTZAbility& a) {
             a.setBrushFlag(true);
             a.setMaxTourCount(4);
             a.setPTZProtocolList({protocol(1, "a")});
         },
         "<PTZAbility InternalPTZFlag=\"TRUE\" />", true,
         [](const PTZAbility& a) {
             EXPECT_TRUE(a.getInternalPTZFlag());
             EXPECT_FALSE(a.getThreeDimensionalPositioningFlag());
             EXPECT_FALSE(a.getBrushFlag());
             EXPECT_FALSE(a.getLightFlag());
             EXPECT_FALSE(a.getInfraredFlag());
             // The bitwise OR of the four counts is 0 only when each count is 0, which is a
             // compact check that all were reset.
             EXPECT_EQ(a.getMaxPresetCount() | a.getMaxScanCount() | a.getMaxAutoStudyCount() | a.getMaxTourCount(),
                       0);
             EXPECT_TRUE(a.getPTZProtocolList().empty());
         }},
    });
    // The summary: nine attributes and its one child, also when empty.
    PTZAbility summary;
    // The summary is written with nine attributes in a fixed order and lowercase booleans. The
    // protocol list element is present even though the list is empty.
    summary.setMaxPresetCount(255);
    summary.setLightFlag(true);
    EXPECT_EQ(written(summary),
              "<PTZAbility InternalPTZFlag=\"false\" ThreeDimensionalPositioningFlag=\"false\" MaxPresetCount=\"255\" "
              "MaxScanCount=\"0\" MaxAutoStudyCount=\"0\" MaxTourCount=\"0\" BrushFlag=\"false\" LightFlag=\"true\" "
              "InfraredFlag=\"false\">\n\t<PTZProtocolList />\n</PTZAbility>\n");

    // A list of two composites: two children of the given element.
    DomainVectorContainer<PTZAbilityParam> two;
    // Two default composites are written through the container's generic interface into a fresh
    // list element. Only the number of direct child tags is checked: one child per composite.
    two.domainList().resize(2);
    Node node = newNode("PTZAbilityParamList");
    ASSERT_TRUE(virtualWrite<PTZAbilityParam>(two, node));
    EXPECT_EQ(childTags(print(node)).size(), 2u);
}

TEST(PtzAbilityItems, SpeedTableOsdAndLimits)
{
    runWriteCases<PTSpeedTable>({
        {"a default table: its type and an empty list", [] { return PTSpeedTable(); },
         "<PTSpeedTable SpeedType=\"0\">\n\t<MagnifyPTSpeedParamList />\n</PTSpeedTable>\n"},
    });

    // Two magnifications of three stages each, three levels deep, and back.
    PTSpeedTable table;
    // Speed type 1 with two entries of three stages each makes a three-level tree. The written
    // text is reused both for the structure walk and for the read.
    table.setSpeedType(1);
    table.setMagnifyPTSpeedParamList({magnification(2, 3), magnification(4, 3)});
    const std::string text = written(table);
    Node node = element(text);
    std::vector<Node> lists;
    // The table element has exactly one child, the entry list. That list has two children, each
    // tagged MagnifyPTSpeedParam and holding a PTZStageToSpeedParamList of three rows.
    node->getChildNodes(lists);
    ASSERT_EQ(lists.size(), 1u);
    std::vector<Node> entries;
    lists[0]->getChildNodes(entries);
    ASSERT_EQ(entries.size(), 2u);
    for (const Node& entry : entries) {
        std::string tag;
        entry->getName(tag);
        EXPECT_EQ(tag, "MagnifyPTSpeedParam");
        Node stages;
        // The assertion stops the loop from using `stages` when the named child is missing.
        ASSERT_TRUE(entry->getConfigNode("PTZStageToSpeedParamList", stages));
        std::vector<Node> rows;
        stages->getConfigNodes("PTZStageToSpeedParam", rows);
        EXPECT_EQ(rows.size(), 3u);
    }
    PTSpeedTable back;
    // Reading the text back and writing it again must give identical text, so no value or order is
    // lost.
    ASSERT_TRUE(readInto(text, back));
    EXPECT_EQ(written(back), text);
    // The second entry has magnify 4 and its third row is stage 3, so the pan speed is 4 * 10 + 3
    // = 43.
    EXPECT_EQ(back.getMagnifyPTSpeedParamList()[1].getPTZStageToSpeedParamList()[2].getPanSpeed(), 43);

    // A missing entry list clears the held entries. Entries are read whatever their tag ("Entry"),
    // and an entry without a stage list reads with no stages.
    runReadCases<PTSpeedTable>({
        {"no entry list empties the entries",
         [](PTSpeedTable& t) { t.setMagnifyPTSpeedParamList({magnification(1, 1)}); },
         "<PTSpeedTable SpeedType=\"3\" />", true,
         [](const PTSpeedTable& t) {
             EXPECT_EQ(t.getSpeedType(), 3);
             EXPECT_TRUE(t.getMagnifyPTSpeedParamList().empty());
         }},
        {"an entry without a stage list has no stages; entries of any tag", {},
         "<PTSpeedTable><MagnifyPTSpeedParamList><Entry Magnify=\"9\" /></MagnifyPTSpeedParamList></PTSpeedTable>",
         true,
         [](const PTSpeedTable& t) {
             ASSERT_EQ(t.getMagnifyPTSpeedParamList().size(), 1u);
             EXPECT_EQ(t.getMagnifyPTSpeedParamList()[0].getMagnify(), 9);
             EXPECT_TRUE(t.getMagnifyPTSpeedParamList()[0].getPTZStageToSpeedParamList().empty());
         }},
    });
    // X keeps its sign, and the missing ShowTime resets the held 5 to 0. The writer emits OSDType,
    // ShowTime, X and Y in that order, whatever order the input used.
    runReadCases<PTZOSDParam>({
        {"a negative X; no ShowTime reads 0", [](PTZOSDParam& o) { o.setShowTime(5); },
         "<PTZOSDParam OSDType=\"1\" X=\"-5\" Y=\"7\" />", true,
         [](const PTZOSDParam& o) {
             EXPECT_EQ(o.getX(), -5);
             EXPECT_EQ(o.getShowTime(), 0);
             EXPECT_EQ(written(o), "<PTZOSDParam OSDType=\"1\" ShowTime=\"0\" X=\"-5\" Y=\"7\" />\n");
         }},
    });
    // Only the second limit is present, so the held first limit of 4 resets to 0.
    runReadCases<VerticalMaxPositionParam>({
        {"only the second limit", [](VerticalMaxPositionParam& v) { v.setVerticalMaxPositionMost(4); },
         "<VerticalMaxPositionParam VerticalMaxPositionMore=\"2\" />", true,
         [](const VerticalMaxPositionParam& v) {
             EXPECT_EQ(v.getVerticalMaxPositionMost(), 0);
             EXPECT_EQ(v.getVerticalMaxPositionMore(), 2);
         }},
    });
    // Angles keep their sign, and each missing angle reads 0.
    runReadCases<TiltAngleDisplayParam>({
        {"negative angles", {}, "<TiltAngleDisplayParam MotorTiltMinAngle=\"-15\" DisplayTiltMaxAngle=\"90\" />",
         true,
         [](const TiltAngleDisplayParam& t) {
             EXPECT_EQ(t.getMotorTiltMinAngle(), -15);
             EXPECT_EQ(t.getMotorTiltMaxAngle(), 0);
             EXPECT_EQ(t.getDisplayTiltMaxAngle(), 90);
         }},
    });
}

TEST(PtzAbilityItems, PresetAndFlags)
{
    // The first case shows that no attributes resets all three numbers and the flag. The second
    // case shows the values are stored as given, with no check between them.
    runReadCases<PresetPosAbilityParam>({
        {"no attributes", [](PresetPosAbilityParam& p) { p.setEnable(true); p.setMaxPresetNum(8); },
         "<PresetPosAbilityParam />", true,
         [](const PresetPosAbilityParam& p) {
             // The OR is 0 only when each of the three numbers is 0.
             EXPECT_EQ(p.getIDRangeFrom() | p.getIDRangeTo() | p.getMaxPresetNum(), 0);
             EXPECT_FALSE(p.getEnable());
         }},
        {"nothing relates the numbers; extra attributes and children are ignored", {},
         "<PresetPosAbilityParam IDRangeFrom=\"10\" IDRangeTo=\"-3\" MaxPresetNum=\"500\" Enable=\"TRUE\" Extra=\"1\">"
         "<Child /></PresetPosAbilityParam>",
         true,
         [](const PresetPosAbilityParam& p) {
             // IDRangeFrom 10 above IDRangeTo -3 and a MaxPresetNum of 500 are all accepted
             // unchanged. The extra attribute and the child are ignored, and a write emits only
             // the four known attributes.
             EXPECT_EQ(p.getIDRangeFrom(), 10);
             EXPECT_EQ(p.getIDRangeTo(), -3);
             EXPECT_EQ(p.getMaxPresetNum(), 500);
             EXPECT_TRUE(p.getEnable());
             EXPECT_EQ(written(p), "<PresetPosAbilityParam IDRangeFrom=\"10\" IDRangeTo=\"-3\" MaxPresetNum=\"500\" "
                                   "Enable=\"true\" />\n");
         }},
    });
    // All five items share the same flag rules, checked by the template.
    checkFlagItem<GuardPosAbilityParam>("GuardPosAbilityParam");
    checkFlagItem<InfraredLampAbilityParam>("InfraredLampAbilityParam");
    checkFlagItem<DueNorthAbilityParam>("DueNorthAbilityParam");
    checkFlagItem<TimerAbilityParam>("TimerAbilityParam");
    checkFlagItem<ThreeDimensionalPositionAbilityParam>("ThreeDimensionalPositionAbilityParam");

    // Another record type is refused by both virtual operations.
    GuardPosAbilityParam guard;
    Node node = newNode("GuardPosAbilityParam");
    // The refused write returns false and leaves the node with no attributes.
    EXPECT_FALSE(virtualWrite<InfraredLampAbilityParam>(guard, node));
    EXPECT_EQ(print(node), "<GuardPosAbilityParam />\n");
    // The refused read also returns false and does not touch the guard's flag.
    EXPECT_FALSE(virtualRead<InfraredLampAbilityParam>("<GuardPosAbilityParam Enable=\"true\" />", guard));
    EXPECT_FALSE(guard.getEnable());

    // A list of timer items: one child per item, read back whatever the tags.
    DomainVectorContainer<TimerAbilityParam> timers;
    // The first timer is enabled and the second left false, so the written order can be seen.
    timers.domainList().resize(2);
    timers.domainList()[0].setEnable(true);
    Node list = newNode("TimerAbilityParamList");
    ASSERT_TRUE(virtualWrite<TimerAbilityParam>(timers, list));
    EXPECT_EQ(print(list), "<TimerAbilityParamList>\n\t<TimerAbilityParam Enable=\"true\" />\n"
                           "\t<TimerAbilityParam Enable=\"false\" />\n</TimerAbilityParamList>\n");
    // The list is read from children tagged A, B and C. The reader takes each child whatever its
    // tag and replaces the two earlier items with three. C has no Enable attribute, so it reads
    // false.
    ASSERT_TRUE(virtualRead<TimerAbilityParam>("<L><A Enable=\"false\" /><B Enable=\"true\" /><C /></L>", timers));
    ASSERT_EQ(timers.domainList().size(), 3u);
    EXPECT_TRUE(timers.domainList()[1].getEnable());
}
