// The mapping frame of the analytics records, on a few of them: the type
// test, the list forms, null nodes and the value forms.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DomainVectorContainer.h"
#include "HCNTItem.h"
#include "HCNTQueryCondition.h"
#include "HCNTRegionParam.h"
#include "LineCross.h"
#include "RecordTestSupport.h"
#include "TripWireRegionParam.h"

using namespace rt;

namespace
{
// Items differ only in NumIn, so the list cases can compare containers by that one value.
HCNTItem frameItem(int numIn)
{
    HCNTItem item;
    item.setNumIn(numIn);
    return item;
}

// A full attribute set that reads successfully; its NumIn of 2 marks a parsed item, against 7 for
// the held one.
const char* const kFrameItemAttrs = "Time=\"1\" NumIn=\"2\" NumOut=\"3\" DeviceId=\"d\" DeviceIp=\"i\" CameraId=\"4\"";
} // namespace

TEST(AnalyticsMappingFrame, EdgeCases)
{
    // The type test: a container of another element type, or another record,
    // is refused and untouched.
    DomainVectorContainer<LineCross> lines;
    lines.domainList().resize(2);
    Node node = newNode("L");
    // A write through the wrong element type returns false and adds nothing, as the self-closing
    // print shows.
    EXPECT_FALSE(virtualWrite<HCNTItem>(lines, node));
    EXPECT_EQ(print(node), "<L />\n");
    // Reading into a container of another element type fails and keeps its two items.
    EXPECT_FALSE(virtualRead<HCNTItem>("<L><HCNTItem /></L>", lines));
    EXPECT_EQ(lines.domainList().size(), 2u);
    // A single record of another type is refused the same way.
    EXPECT_FALSE(virtualWrite<TripWireRegionParam>(HCNTRegionParam(), node));

    struct ListCase
    {
        const char* name;
        std::string xml;
        bool result;
        std::vector<int> numIn;  // the container after the read
        std::string printed;
    };
    const ListCase listCases[] = {
        {"no children: an empty list", "<L />", true, {}, ""},
        {"children of any tag", std::string("<L><A ") + kFrameItemAttrs + " /><HCNTItem " + kFrameItemAttrs + " /></L>",
         true, {2, 2}, ""},
        {"a failing second child: the old list stays",
         std::string("<L><HCNTItem ") + kFrameItemAttrs + " /><HCNTItem Time=\"1\" /></L>", false, {7},
         "HCNTItemXml::parseDomainXmlNode get NumIn failed \n"},
    };
    // Each case starts from a one-item list with NumIn 7, so a kept list shows {7} and a replaced
    // one shows the parsed values.
    for (const ListCase& c : listCases) {
        SCOPED_TRACE(c.name);
        DomainVectorContainer<HCNTItem> items;
        items.domainList() = {frameItem(7)};
        std::string printed;
        // Returns the read result and fills printed with the text printed during the read.
        bool ok = virtualReadPrinted<HCNTItem>(c.xml, items, printed);
        EXPECT_EQ(ok, c.result);
        EXPECT_EQ(printed, c.printed);
        std::vector<int> numIn;
        for (const HCNTItem& item : items.domainList())
            numIn.push_back(item.getNumIn());
        EXPECT_EQ(numIn, c.numIn);
    }

    // An empty list is an element without children.
    DomainVectorContainer<HCNTItem> none;
    Node empty = newNode("HCNTItemList");
    // Writing an empty list succeeds.
    EXPECT_TRUE(virtualWrite<HCNTItem>(none, empty));
    EXPECT_EQ(print(empty), "<HCNTItemList />\n");

    // Null nodes: every operation false.
    Node null;
    HCNTItem item;
    std::vector<HCNTItem> list;
    HCNTItemXml x;
    // The mapper returns false on a null node for both single and list forms, reading and writing.
    EXPECT_FALSE(x.createSingle(item, null));
    EXPECT_FALSE(x.parseSingle(null, item));
    EXPECT_FALSE(x.createList(list, null));
    EXPECT_FALSE(x.parseList(null, list));

    // Value forms: the first of two same-tag children, bools in any case, ints
    // by their leading number.
    runReadCases<HCNTRegionParam>({
        {"the first TripWireLine is read", nullptr,
         "<R TriggerDirection=\"12abc\"><TripWireLine LineCrossStartX=\"1\" /><TripWireLine LineCrossStartX=\"2\" /></R>",
         true,
         [](const HCNTRegionParam& r) {
             // "12abc" reads as 12: the number is taken from the leading digits and the rest
             // ignored.
             EXPECT_EQ(r.getTriggerDirection(), 12);
             // Two TripWireLine children are present; only the first supplies the line, giving 1
             // rather than 2.
             EXPECT_EQ(r.getTripWireLine().getLineCrossStartX(), 1.0f);
         }},
        {"an int that begins with a letter reads 0", [](HCNTRegionParam& r) { r.setTriggerDirection(5); },
         "<R TriggerDirection=\"x1\" />", true,
         [](const HCNTRegionParam& r) { EXPECT_EQ(r.getTriggerDirection(), 0); }},
    });
    // Only a value reading true in any letter case sets a flag; "yes" gives false and the read
    // still returns true.
    runReadCases<TripWireRegionParam>({
        {"TRUE reads true, yes reads false", nullptr,
         "<R TargetTypeConstrain=\"TRUE\" TargetType=\"0\" TargetSizeConstrain=\"yes\" MinTargetSize=\"0\" "
         "MaxTargetSize=\"0\" IsBidirection=\"true\" TriggerDirection=\"0\" />",
         true,
         [](const TripWireRegionParam& r) {
             EXPECT_TRUE(r.getTargetTypeConstrain());
             EXPECT_FALSE(r.getTargetSizeConstrain());
             EXPECT_TRUE(r.getIsBidirection());
         }},
    });
    // No printed-text field is given, so the check passes only if the failing read prints nothing.
    runReadCases<HCNTQueryCondition>({
        {"a fresh condition starts its times at 0; a missing one fails silently", nullptr,
         "<C Type=\"1\" Interval=\"2\" DeviceId=\"\" DeviceIp=\"\" CameraId=\"3\" BeginTime=\"9\" />", false,
         [](const HCNTQueryCondition& c) {
             // BeginTime is already stored as 9 when the read fails, while EndTime, absent from
             // the input, keeps the fresh value 0.
             EXPECT_EQ(c.getBeginTime(), 9);
             EXPECT_EQ(c.getEndTime(), 0);
         }},
    });
}
