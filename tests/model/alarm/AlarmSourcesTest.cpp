// Alarm sources, and the record and mapper pattern that every alarm record
// follows (type test, list forms, silent reads, nested children, copies).

#include <gtest/gtest.h>

#include "AlarmSourceParam.h"
#include "DiskAlarmSourceParam.h"
#include "DomainVectorContainer.h"
#include "IOAlarmInSourceParam.h"
#include "MotionDetectSourceParam.h"
#include "NVRIntelligenceAlarm.h"
#include "NetworkAlarmSourceParam.h"
#include "PIRAlarmSourceParam.h"
#include "RecordAlarmSourceParam.h"
#include "RecordTestSupport.h"
#include "VideoLostAlarmParam.h"

using namespace rt;

namespace {
ScheduleTimeParam oneSegment()
{
    ScheduleTime t;
    t.setWeekDay(2);
    t.setStartTime(60);
    t.setEndTime(120);
    ScheduleTimeParam s;
    s.setScheduleTimeList({t});
    return s;
}

const char* const kEmptyAlarmTime = "\t<AlarmTime>\n\t\t<ScheduleTimeList />\n\t</AlarmTime>\n";
} // namespace

// Checks the source type each constructor presets, then the domain type ids that copies and base
// assignments carry.
TEST(AlarmSources, PresetsAndDefaults)
{
    // The base, RecordAlarmSourceParam, VideoLostAlarmParam and NVRIntelligenceAlarm leave the
    // source type at 0, while the other four sources preset their own value.
    EXPECT_EQ(AlarmSourceParam().getSourceType(), 0);
    EXPECT_EQ(IOAlarmInSourceParam().getSourceType(), 1);
    EXPECT_EQ(MotionDetectSourceParam().getSourceType(), 2);
    EXPECT_EQ(DiskAlarmSourceParam().getSourceType(), 3);
    EXPECT_EQ(NetworkAlarmSourceParam().getSourceType(), 5);
    EXPECT_EQ(PIRAlarmSourceParam().getSourceType(), 22);
    EXPECT_EQ(RecordAlarmSourceParam().getSourceType(), 0);
    EXPECT_EQ(VideoLostAlarmParam().getSourceType(), 0);
    EXPECT_EQ(NVRIntelligenceAlarm().getSourceType(), 0);
    // The motion child built inside MotionDetectSourceParam starts with domain type 194.
    EXPECT_EQ(MotionDetectSourceParam().getMotionDetectionParam().getDomainType(), 194);

    // Copies keep the source's values and their class's own type id.
    NetworkAlarmSourceParam network;
    // The copy keeps the explicitly set 9 instead of the preset 5, and reports
    // NetworkAlarmSourceParam's own id 5094.
    network.setSourceType(9);
    const NetworkAlarmSourceParam copy(network);
    EXPECT_EQ(copy.getSourceType(), 9);
    EXPECT_EQ(copy.getDomainType(), 5094);

    // A derived record assigned to, or copied into, its base: base members
    // only, and the base's type id.
    IOAlarmInSourceParam input;
    input.setSourceName("door");
    input.setValidLevel(1);
    AlarmSourceParam base;
    // Source type 1 comes across because it is a base member that the derived constructor set;
    // ValidLevel has no place in the base.
    base = input;
    EXPECT_EQ(base.getDomainType(), 5054);
    EXPECT_EQ(base.getSourceType(), 1);
    EXPECT_EQ(base.getSourceName(), "door");
    // Copy-constructing the base from the derived record slices the same way the assignment did.
    const AlarmSourceParam sliced(input);
    EXPECT_EQ(sliced.getDomainType(), 5054);
    EXPECT_EQ(sliced.getSourceName(), "door");
}

TEST(AlarmSources, EdgeCases)
{
    // The base attributes SourceType through AlarmInterval precede ValidLevel, and SourceType
    // shows the preset 1 without any setter call.
    runWriteCases<IOAlarmInSourceParam>({
        {"base attributes first, with the preset; the schedule child always",
         [] {
             IOAlarmInSourceParam r;
             r.setSourceID(4);
             r.setSourceName("gate");
             r.setEnableFlag(true);
             r.setAlarmInterval(30);
             r.setValidLevel(1);
             return r;
         },
         std::string("<IOAlarmInSourceParam SourceType=\"1\" SourceID=\"4\" SourceName=\"gate\" EnableFlag=\"true\" "
                     "AlarmInterval=\"30\" ValidLevel=\"1\">\n") +
             kEmptyAlarmTime + "</IOAlarmInSourceParam>\n"},
    });
    // At defaults the motion record still writes a MotionDetectionParam child after AlarmTime,
    // with a nested DetectionArea.
    runWriteCases<MotionDetectSourceParam>({
        {"the cell-grid settings under \"MotionDetectionParam\"", [] { return MotionDetectSourceParam(); },
         std::string("<MotionDetectSourceParam SourceType=\"2\" SourceID=\"0\" SourceName=\"\" EnableFlag=\"false\" "
                     "AlarmInterval=\"0\">\n") +
             kEmptyAlarmTime +
             "\t<MotionDetectionParam CheckBlockNum=\"0\" Sensitivity=\"0\">\n"
             "\t\t<DetectionArea WidthCellNumber=\"0\" HighCellNumber=\"0\" DataLength=\"0\" />\n"
             "\t</MotionDetectionParam>\n"
             "</MotionDetectSourceParam>\n"},
    });
    // Attribute names are written exactly as the setters spell them, and NoDiskAlarmEnableFlag
    // appears even though it was never set.
    runWriteCases<DiskAlarmSourceParam>({
        {"own attributes after the base's",
         [] {
             DiskAlarmSourceParam r;
             r.setDiskFullAlarmEnableFlag(true);
             r.setAlarmThreshold(90);
             r.setDiskErrorlAlarmEnableFlag(true);
             return r;
         },
         std::string("<DiskAlarmSourceParam SourceType=\"3\" SourceID=\"0\" SourceName=\"\" EnableFlag=\"false\" "
                     "AlarmInterval=\"0\" DiskFullAlarmEnableFlag=\"true\" AlarmThreshold=\"90\" "
                     "DiskErrorlAlarmEnableFlag=\"true\" NoDiskAlarmEnableFlag=\"false\">\n") +
             kEmptyAlarmTime + "</DiskAlarmSourceParam>\n"},
    });
    // DiskID is the only own attribute and follows the five base attributes.
    runWriteCases<RecordAlarmSourceParam>({
        {"disk after the base", [] {
             RecordAlarmSourceParam r;
             r.setDiskID(2);
             return r;
         },
         std::string("<RecordAlarmSourceParam SourceType=\"0\" SourceID=\"0\" SourceName=\"\" EnableFlag=\"false\" "
                     "AlarmInterval=\"0\" DiskID=\"2\">\n") +
             kEmptyAlarmTime + "</RecordAlarmSourceParam>\n"},
    });

    // Shared setup that gives the record a one-segment schedule, so a case can tell whether a read
    // kept or cleared it.
    const auto scheduled = [](AlarmSourceParam& r) { r.setAlarmTime(oneSegment()); };
    runReadCases<AlarmSourceParam>({
        {"no attributes: 0, false, empty; no AlarmTime keeps the schedule", scheduled, "<S />", true,
         [](const AlarmSourceParam& r) {
             EXPECT_EQ(r.getSourceType(), 0);
             EXPECT_EQ(r.getSourceName(), "");
             EXPECT_FALSE(r.getEnableFlag());
             // A missing AlarmTime child leaves the one preset segment in place.
             EXPECT_EQ(r.getAlarmTime().getScheduleTimeList().size(), 1u);
         }},
        {"an empty AlarmTime empties the schedule", scheduled, "<S><AlarmTime /></S>", true,
         [](const AlarmSourceParam& r) { EXPECT_TRUE(r.getAlarmTime().getScheduleTimeList().empty()); }},
        {"booleans: any letter case of true; digits after a number are dropped", nullptr,
         "<S EnableFlag=\"TRUE\" SourceID=\"12abc\" SourceType=\"x5\" AlarmInterval=\"-3\" />", true,
         [](const AlarmSourceParam& r) {
             EXPECT_TRUE(r.getEnableFlag());
             // Numbers are taken from their leading digits: "12abc" gives 12, "x5" starts with
             // none and gives 0, and "-3" keeps its sign.
             EXPECT_EQ(r.getSourceID(), 12);
             EXPECT_EQ(r.getSourceType(), 0);
             EXPECT_EQ(r.getAlarmInterval(), -3);
         }},
        {"a flag of \"1\" reads false", [](AlarmSourceParam& r) { r.setEnableFlag(true); },
         "<S EnableFlag=\"1\" />", true, [](const AlarmSourceParam& r) { EXPECT_FALSE(r.getEnableFlag()); }},
    });
    // Reading overwrites the constructor preset: with no SourceType attribute the type becomes 0,
    // not 1.
    runReadCases<IOAlarmInSourceParam>({
        {"an empty element overwrites the preset", nullptr, "<S />", true,
         [](const IOAlarmInSourceParam& r) { EXPECT_EQ(r.getSourceType(), 0); }},
    });
    runReadCases<DiskAlarmSourceParam>({
        {"only the spelling with the l is read; flags true in any case", nullptr,
         "<S DiskErrorAlarmEnableFlag=\"true\" DiskFullAlarmEnableFlag=\"True\" NoDiskAlarmEnableFlag=\"yes\" />",
         true,
         [](const DiskAlarmSourceParam& r) {
             // The preset 3 is also lost to the missing attribute; the spelling without the l is
             // ignored, "True" reads true and "yes" reads false.
             EXPECT_EQ(r.getSourceType(), 0);
             EXPECT_FALSE(r.getDiskErrorlAlarmEnableFlag());
             EXPECT_TRUE(r.getDiskFullAlarmEnableFlag());
             EXPECT_FALSE(r.getNoDiskAlarmEnableFlag());
         }},
    });
    runReadCases<MotionDetectSourceParam>({
        {"a child named MotionDetectionParamV2 is not the motion child",
         [](MotionDetectSourceParam& r) {
             MotionDetectionParamV2 p;
             p.setSensitivity(5);
             r.setMotionDetectionParam(p);
         },
         "<S><MotionDetectionParamV2 Sensitivity=\"9\" /></S>", true,
         [](const MotionDetectSourceParam& r) { EXPECT_EQ(r.getMotionDetectionParam().getSensitivity(), 5); }},
        {"the motion child is read", nullptr, "<S><MotionDetectionParam Sensitivity=\"9\" /></S>", true,
         [](const MotionDetectSourceParam& r) { EXPECT_EQ(r.getMotionDetectionParam().getSensitivity(), 9); }},
    });

    // A node without element: every form is false, nothing thrown.
    IOAlarmInSourceParam input;
    Node none;
    std::vector<IOAlarmInSourceParam> list;
    // A default Node holds no element, so the single and list forms of the mapper and the virtual
    // write each return false.
    EXPECT_FALSE(IOAlarmInSourceParamXml().createDomainXmlNode(input, none));
    EXPECT_FALSE(IOAlarmInSourceParamXml().parseDomainXmlNode(none, input));
    EXPECT_FALSE(IOAlarmInSourceParamXml().createDomainXmlNode(list, none));
    EXPECT_FALSE(IOAlarmInSourceParamXml().parseDomainXmlNode(none, list));
    EXPECT_FALSE(virtualWrite<IOAlarmInSourceParam>(input, none));
}

TEST(AlarmSources, ListsAndTypeTest)
{
    // "SessionParam" items, read back whatever their tag.
    std::vector<VideoLostAlarmParam> two(2);
    two[1].setSourceID(7);
    // Each VideoLostAlarmParam item is written under the tag SessionParam, one indent deeper
    // together with its AlarmTime child, in vector order.
    const std::string text = writtenList(two, "VideoLostAlarmParamList");
    EXPECT_EQ(text, std::string("<VideoLostAlarmParamList>\n") +
                        "\t<SessionParam SourceType=\"0\" SourceID=\"0\" SourceName=\"\" EnableFlag=\"false\" "
                        "AlarmInterval=\"0\">\n\t\t<AlarmTime>\n\t\t\t<ScheduleTimeList />\n\t\t</AlarmTime>\n"
                        "\t</SessionParam>\n"
                        "\t<SessionParam SourceType=\"0\" SourceID=\"7\" SourceName=\"\" EnableFlag=\"false\" "
                        "AlarmInterval=\"0\">\n\t\t<AlarmTime>\n\t\t\t<ScheduleTimeList />\n\t\t</AlarmTime>\n"
                        "\t</SessionParam>\n"
                        "</VideoLostAlarmParamList>\n");
    DomainVectorContainer<VideoLostAlarmParam> lost;
    // Reading back restores both items by position and gives each the class's own domain id 5020.
    ASSERT_TRUE(virtualRead<VideoLostAlarmParam>(text, lost));
    ASSERT_EQ(lost.domainList().size(), 2u);
    EXPECT_EQ(lost.domainList()[1].getSourceID(), 7);
    EXPECT_EQ(lost.domainList()[1].getDomainType(), 5020);
    // NVRIntelligenceAlarm items use SessionParam as well; offset 4 is just past the four
    // characters of "<L>\n".
    EXPECT_EQ(writtenList(std::vector<NVRIntelligenceAlarm>(1), "L").find("\t<SessionParam "), 4u);

    // A list element without children empties the container; items of any tag.
    DomainVectorContainer<IOAlarmInSourceParam> inputs;
    inputs.domainList().resize(3);
    // An empty list element clears the three default items.
    ASSERT_TRUE(virtualRead<IOAlarmInSourceParam>("<IOAlarmInSourceParamList />", inputs));
    EXPECT_TRUE(inputs.domainList().empty());
    // Both children become items despite their tags; the second has no attributes, so its source
    // type is 0 rather than the preset 1.
    ASSERT_TRUE(virtualRead<IOAlarmInSourceParam>("<L><Item ValidLevel=\"2\" /><Other /></L>", inputs));
    ASSERT_EQ(inputs.domainList().size(), 2u);
    EXPECT_EQ(inputs.domainList()[0].getValidLevel(), 2);
    EXPECT_EQ(inputs.domainList()[1].getSourceType(), 0);

    // An empty container: the list element without children.
    Node node = newNode("IOAlarmInSourceParamList");
    DomainVectorContainer<IOAlarmInSourceParam> empty;
    // An empty container still writes successfully and leaves the list element without children.
    ASSERT_TRUE(virtualWrite<IOAlarmInSourceParam>(empty, node));
    EXPECT_EQ(print(node), "<IOAlarmInSourceParamList />\n");

    // The type test compares ids exactly: neither base nor derived records
    // nor their containers pass another class's mapper.
    IOAlarmInSourceParam input;
    AlarmSourceParam base;
    const std::string element = "<S SourceType=\"4\" />";
    Node out = newNode("S");
    EXPECT_FALSE(virtualWrite<AlarmSourceParam>(input, out));
    EXPECT_FALSE(virtualRead<AlarmSourceParam>(element, input));
    EXPECT_FALSE(virtualWrite<AlarmSourceParam>(inputs, out));
    EXPECT_FALSE(virtualRead<AlarmSourceParam>("<L><S /></L>", inputs));
    EXPECT_FALSE(virtualWrite<IOAlarmInSourceParam>(base, out));
    EXPECT_FALSE(virtualRead<IOAlarmInSourceParam>(element, base));
    // None of the six refused calls changes anything: the output node stays bare, input keeps its
    // preset 1 and the container keeps its two items.
    EXPECT_EQ(print(out), "<S />\n");
    EXPECT_EQ(input.getSourceType(), 1);
    EXPECT_EQ(inputs.domainList().size(), 2u);
    // The matching mapper reads the same element and takes its type 4.
    ASSERT_TRUE(virtualRead<IOAlarmInSourceParam>(element, input));
    EXPECT_EQ(input.getSourceType(), 4);
}
