// The analytics library list: "LIB" entries read leniently, the stream id's
// trace line on every write and read.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DomainVectorContainer.h"
#include "IntelligenceLibInfo.h"
#include "RecordTestSupport.h"

using namespace rt;

namespace
{
// Prefix of the line each read prints; libTrace appends the stream id, so for stream 7 the
// expected line is this prefix, then "7", a space and a newline.
const char* const kLibReadTrace = ".\\IntelligentAbilityXml.cpp372 nStreamID = ";
// Prefix of the line each write prints, completed the same way by libTrace.
const char* const kLibWriteTrace = ".\\IntelligentAbilityXml.cpp316 nStreamID = ";
// Printed when a read finds no LIB child; the second read case shows the held list is still
// emptied in that case.
const char* const kLibNoEntries =
    "IntelligenceAnalyseAbilityXml::parseLibCommonNode get LibCommonAbilityList Failed! Node List isn't exist! \n";
// The six lines a LIB entry prints, in this order, when it lacks every value. Each names the
// default the entry then holds (-1, false, 320, 240, 0, 0), which the two lenient read cases check
// field by field.
const char* const kLibEntryDefaults =
    "LibCommon get LibId Failed! Set Default Value -1 \n"
    "LibCommon get Enable Failed! Set Default Value false \n"
    "LibCommon get VideoWidth Failed! Set Default Value 320 \n"
    "LibCommon get VideoHeight Failed! Set Default Value 240 \n"
    "LibCommon get TotalAnalyseRegionNum Failed! Set Default Value 0 \n"
    "LibCommon get MaxEnableFunsNum Failed! Set Default Value 0 \n";

// Region and function counts are fixed at 4 and 2, so every entry built here writes
// totalAnalyseRegionNum="4" and MaxEnableFunsNum="2" in its Common child.
LibCommonAbility libEntry(int id, bool enable, int width, int height)
{
    LibCommonAbility e;
    e.setID(id);
    e.setenable(enable);
    e.setvideoWidth(width);
    e.setvideoHeight(height);
    e.settotalAnalyseRegionNum(4);
    e.setMaxEnableFunsNum(2);
    return e;
}

// Checks all six fields, so a failure names whichever field differs rather than only the entry.
void expectLibEntry(const LibCommonAbility& e, int id, bool enable, int width, int height, int regions, int funs)
{
    EXPECT_EQ(e.getID(), id);
    EXPECT_EQ(e.getenable(), enable);
    EXPECT_EQ(e.getvideoWidth(), width);
    EXPECT_EQ(e.getvideoHeight(), height);
    EXPECT_EQ(e.gettotalAnalyseRegionNum(), regions);
    EXPECT_EQ(e.getMaxEnableFunsNum(), funs);
}

// For example, libTrace(kLibWriteTrace, 2) gives the write prefix followed by "2 \n", the line
// expected after writing the two-entry record.
std::string libTrace(const char* prefix, int streamId)
{
    return prefix + std::to_string(streamId) + " \n";
}

// Setup that holds two default entries, so a case can tell whether a read replaced the list (size
// 1), emptied it (size 0) or left it untouched (size 2).
void libHeld(IntelligenceLibInfo& r)
{
    r.setLibCommonAbilityList({LibCommonAbility(), LibCommonAbility()});
}
} // namespace

TEST(AnalyticsLibraryInfo, EdgeCases)
{
    // Writes print the trace line too.
    IntelligenceLibInfo defaults;
    // A fresh record has stream id 1, which is why a read without StreamID still traces 1.
    EXPECT_EQ(defaults.getStreamID(), 1);
    {
        // The Output lives only in this block, so take() returns just the text printed by this one
        // write.
        Output out;
        // With an empty list the element is self-closing and carries only Version and StreamID.
        EXPECT_EQ(written(defaults), "<IntelligenceLibInfo Version=\"0\" StreamID=\"1\" />\n");
        EXPECT_EQ(out.take(), libTrace(kLibWriteTrace, 1));
    }
    IntelligenceLibInfo two;
    two.setVersion(3);
    two.setStreamID(2);
    // Entries are written in list order, each as a LIB element with a Resolution and a Common
    // child.
    two.setLibCommonAbilityList({libEntry(1, true, 704, 576), libEntry(2, false, 352, 288)});
    {
        Output out;
        EXPECT_EQ(written(two), "<IntelligenceLibInfo Version=\"3\" StreamID=\"2\">\n"
                                "\t<LIB ID=\"1\" enable=\"true\">\n"
                                "\t\t<Resolution videoWidth=\"704\" videoHeight=\"576\" />\n"
                                "\t\t<Common totalAnalyseRegionNum=\"4\" MaxEnableFunsNum=\"2\" />\n"
                                "\t</LIB>\n"
                                "\t<LIB ID=\"2\" enable=\"false\">\n"
                                "\t\t<Resolution videoWidth=\"352\" videoHeight=\"288\" />\n"
                                "\t\t<Common totalAnalyseRegionNum=\"4\" MaxEnableFunsNum=\"2\" />\n"
                                "\t</LIB>\n"
                                "</IntelligenceLibInfo>\n");
        // A write prints exactly one trace line, carrying the stream id set just before.
        EXPECT_EQ(out.take(), libTrace(kLibWriteTrace, 2));
    }

    // Each case gives a name, an optional setup run on the record before the read, the input, the
    // expected result, a check and the expected printed text. The root tag is not compared, so "I"
    // reads like the real tag.
    runReadCases<IntelligenceLibInfo>({
        {"no StreamID: 1, only the trace line", libHeld,
         "<I Version=\"2\"><LIB ID=\"5\" enable=\"TRUE\"><Resolution videoWidth=\"704\" videoHeight=\"576\" />"
         "<Common totalAnalyseRegionNum=\"8\" MaxEnableFunsNum=\"3\" /></LIB></I>",
         true,
         [](const IntelligenceLibInfo& r) {
             EXPECT_EQ(r.getVersion(), 2);
             // StreamID is absent, so the default 1 stays and is the id in the trace line.
             EXPECT_EQ(r.getStreamID(), 1);
             // The two held entries are replaced by the one parsed entry; "TRUE" reads as true.
             ASSERT_EQ(r.getLibCommonAbilityList().size(), 1u);
             expectLibEntry(r.getLibCommonAbilityList()[0], 5, true, 704, 576, 8, 3);
         },
         libTrace(kLibReadTrace, 1)},
        {"no LIB children: the list emptied, with its line", libHeld, "<I Version=\"2\" StreamID=\"7\" />", true,
         [](const IntelligenceLibInfo& r) {
             EXPECT_EQ(r.getStreamID(), 7);
             // The held entries are gone even though no LIB child was present, and the no-entries
             // line follows the trace.
             EXPECT_TRUE(r.getLibCommonAbilityList().empty());
         },
         libTrace(kLibReadTrace, 7) + kLibNoEntries},
        {"empty Resolution and Common: the lenient defaults, six lines in order", nullptr,
         "<I Version=\"1\" StreamID=\"1\"><LIB><Resolution /><Common /></LIB></I>", true,
         [](const IntelligenceLibInfo& r) {
             // Missing values do not fail the read: each falls back to its default and prints its
             // line.
             ASSERT_EQ(r.getLibCommonAbilityList().size(), 1u);
             expectLibEntry(r.getLibCommonAbilityList()[0], -1, false, 320, 240, 0, 0);
         },
         libTrace(kLibReadTrace, 1) + kLibEntryDefaults},
        {"a LIB without Resolution and Common: the same", nullptr, "<I Version=\"1\" StreamID=\"1\"><LIB /></I>",
         true,
         [](const IntelligenceLibInfo& r) {
             // A LIB with no children reads exactly like one whose children are empty.
             ASSERT_EQ(r.getLibCommonAbilityList().size(), 1u);
             expectLibEntry(r.getLibCommonAbilityList()[0], -1, false, 320, 240, 0, 0);
         },
         libTrace(kLibReadTrace, 1) + kLibEntryDefaults},
        {"other tags skipped; enable yes reads false", nullptr,
         "<I Version=\"1\" StreamID=\"1\"><LIB ID=\"1\" enable=\"true\"><Resolution videoWidth=\"1\" videoHeight=\"1\" />"
         "<Common totalAnalyseRegionNum=\"1\" MaxEnableFunsNum=\"1\" /></LIB><Other ID=\"9\" />"
         "<LIB ID=\"2\" enable=\"yes\"><Resolution videoWidth=\"1\" videoHeight=\"1\" />"
         "<Common totalAnalyseRegionNum=\"1\" MaxEnableFunsNum=\"1\" /></LIB></I>",
         true,
         [](const IntelligenceLibInfo& r) {
             // The Other element between the two LIBs is skipped, so only the LIB elements become
             // entries.
             ASSERT_EQ(r.getLibCommonAbilityList().size(), 2u);
             EXPECT_TRUE(r.getLibCommonAbilityList()[0].getenable());
             EXPECT_EQ(r.getLibCommonAbilityList()[1].getID(), 2);
             // Only "true", in any letter case, reads true; "yes" reads false without failing the
             // read.
             EXPECT_FALSE(r.getLibCommonAbilityList()[1].getenable());
         },
         libTrace(kLibReadTrace, 1)},
        {"no Version: its line, the record unchanged, no trace", libHeld, "<I StreamID=\"5\" />", false,
         [](const IntelligenceLibInfo& r) {
             // Version is read first; without it the read returns false before StreamID is read or
             // the list touched, so no trace line is printed.
             EXPECT_EQ(r.getStreamID(), 1);
             EXPECT_EQ(r.getLibCommonAbilityList().size(), 2u);
         },
         "IntelligenceLibInfoXml::parseDomainXmlNode get Version failed \n"},
    });

    // The list form: items tagged with the class name, a trace line each.
    DomainVectorContainer<IntelligenceLibInfo> list;
    // Two default records, each written as its own element under the list node.
    list.domainList().resize(2);
    Node node = newNode("IntelligenceLibInfoList");
    Output out;
    // Each item is tagged with the class name and prints one write trace line.
    ASSERT_TRUE(virtualWrite<IntelligenceLibInfo>(list, node));
    EXPECT_EQ(print(node), "<IntelligenceLibInfoList>\n\t<IntelligenceLibInfo Version=\"0\" StreamID=\"1\" />\n"
                           "\t<IntelligenceLibInfo Version=\"0\" StreamID=\"1\" />\n</IntelligenceLibInfoList>\n");
    // The first child (tag A) reads, emptying its list; the second has no Version and fails, so
    // the whole read is false.
    EXPECT_FALSE(virtualRead<IntelligenceLibInfo>("<L><A Version=\"1\" /><B /></L>", list));
    // Printed text in order: the two write traces, then the first child's read trace and its
    // no-entries line, then the second child's failure line.
    EXPECT_EQ(out.take(), libTrace(kLibWriteTrace, 1) + libTrace(kLibWriteTrace, 1) + libTrace(kLibReadTrace, 1) +
                              kLibNoEntries + "IntelligenceLibInfoXml::parseDomainXmlNode get Version failed \n");
    // The failed read leaves both items of the container in place.
    EXPECT_EQ(list.domainList().size(), 2u);
}
