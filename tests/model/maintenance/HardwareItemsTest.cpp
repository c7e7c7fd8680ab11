// Hardware description items: GPIOSignalConfigItem, COMConfigItem,
// VirtualUARTItem and VirtualGPIOSignalItem, which travel only inside other
// records.

#include <gtest/gtest.h>

#include "COMConfigItem.h"
#include "DomainFactory.h"
#include "DomainXmlFactory.h"
#include "GPIOSignalConfigItem.h"
#include "RecordTestSupport.h"
#include "VirtualGPIOSignalItem.h"
#include "VirtualUARTItem.h"

using namespace rt;

// Checks how four hardware description records are written and read, and that none of them can be
// created or named through the registries. Write cases compare the printed XML of default or
// lightly filled records. Read cases seed old values, parse XML and check which fields are kept,
// reset or replaced, and a final step writes a record under a mismatched type. NestedOnly walks a
// table of names and type ids, applying the same four lookups to each and then checking each
// record's own domain type.
TEST(HardwareItems, EdgeCases)
{
    // Booleans are written as the words true and false, and every attribute is present on a
    // default record.
    runWriteCases<COMConfigItem>({
        {"default", [] { return COMConfigItem(); },
         "<COMConfigItem Id=\"0\" Path=\"\" InternalFlag=\"false\" VirtualFlag=\"false\" HalfDuplexFlag=\"false\" "
         "Group=\"0\" BitPosition=\"0\" SendLevel=\"0\" />\n"},
    });
    // The signal list element appears even when empty, and an unset SignalSig is still written as
    // an empty attribute.
    runWriteCases<VirtualGPIOSignalItem>({
        {"default: an empty signal list", [] { return VirtualGPIOSignalItem(); },
         "<VirtualGPIOSignalItem VirtualUARTId=\"0\">\n\t<GPIOSignalConfigItemList />\n</VirtualGPIOSignalItem>\n"},
        {"signals as GPIOSignalConfigItem items, an empty SignalSig kept",
         [] {
             VirtualGPIOSignalItem v;
             v.setVirtualUARTId(2);
             GPIOSignalConfigItem g;
             g.setId(1);
             g.setAlarmLevel(1);
             v.setGPIOSignalConfigItemList({g});
             return v;
         },
         "<VirtualGPIOSignalItem VirtualUARTId=\"2\">\n"
         "\t<GPIOSignalConfigItemList>\n"
         "\t\t<GPIOSignalConfigItem Id=\"1\" Group=\"0\" BitPosition=\"0\" ValidLevel=\"0\" AlarmLevel=\"1\" "
         "CurrentLevel=\"0\" SignalSig=\"\" />\n"
         "\t</GPIOSignalConfigItemList>\n"
         "</VirtualGPIOSignalItem>\n"},
    });
    // The identifier attribute is spelt ID in capitals here, while the other records in this file
    // use Id.
    runWriteCases<VirtualUARTItem>({
        {"the id spelt ID", [] { return VirtualUARTItem(); },
         "<VirtualUARTItem ID=\"0\" RS485Id=\"0\" BaudRate=\"0\" DataBits=\"0\" StopBits=\"0\" Parity=\"0\" "
         "TimeOut=\"0\" />\n"},
    });

    runReadCases<VirtualUARTItem>({
        {"\"Id\" is not \"ID\"", [](VirtualUARTItem& v) { v.setID(5); }, "<VirtualUARTItem Id=\"3\" TimeOut=\"9\" />",
         true,
         [](const VirtualUARTItem& v) {
             // Attribute names match exactly, so Id is ignored. The seeded 5 falls back to 0
             // rather than being kept, which means a missing attribute resets the field.
             EXPECT_EQ(v.getID(), 0);
             EXPECT_EQ(v.getTimeOut(), 9);
         }},
    });
    // Three default signals seed the list so the reads show it being emptied or replaced, not
    // appended to.
    const auto holdsSignals = [](VirtualGPIOSignalItem& v) {
        v.setGPIOSignalConfigItemList({GPIOSignalConfigItem(), GPIOSignalConfigItem(), GPIOSignalConfigItem()});
    };
    runReadCases<VirtualGPIOSignalItem>({
        {"no list child empties the signals", holdsSignals, "<VirtualGPIOSignalItem VirtualUARTId=\"1\" />", true,
         [](const VirtualGPIOSignalItem& v) {
             EXPECT_EQ(v.getVirtualUARTId(), 1);
             // Unlike BaudRateList in ExternUARTAbility, a missing list child empties the signals.
             EXPECT_TRUE(v.getGPIOSignalConfigItemList().empty());
         }},
        {"two children of any tags: two signals", holdsSignals,
         "<VirtualGPIOSignalItem><GPIOSignalConfigItemList><A Id=\"4\" /><B SignalSig=\"s\" />"
         "</GPIOSignalConfigItemList></VirtualGPIOSignalItem>",
         true,
         [](const VirtualGPIOSignalItem& v) {
             // Children are read by position whatever their tag, so A and B give two signals that
             // replace the three seeded ones.
             ASSERT_EQ(v.getGPIOSignalConfigItemList().size(), 2u);
             EXPECT_EQ(v.getGPIOSignalConfigItemList()[0].getId(), 4);
             EXPECT_EQ(v.getGPIOSignalConfigItemList()[1].getSignalSig(), "s");
         }},
    });
    runReadCases<GPIOSignalConfigItem>({
        {"an empty SignalSig reads back empty", [](GPIOSignalConfigItem& g) { g.setSignalSig("old"); },
         "<GPIOSignalConfigItem Id=\"1\" SignalSig=\"\" />", true,
         [](const GPIOSignalConfigItem& g) { EXPECT_EQ(g.getSignalSig(), ""); }},
    });
    runReadCases<COMConfigItem>({
        {"flags in any letter case; other text is false", {},
         "<COMConfigItem Path=\"/dev/ttyS2\" InternalFlag=\"True\" VirtualFlag=\"yes\" HalfDuplexFlag=\"FALSE\" />",
         true,
         [](const COMConfigItem& c) {
             EXPECT_EQ(c.getPath(), "/dev/ttyS2");
             // True matches in any letter case, while yes is not accepted and reads as false.
             EXPECT_TRUE(c.getInternalFlag());
             EXPECT_FALSE(c.getVirtualFlag());
             EXPECT_FALSE(c.getHalfDuplexFlag());
         }},
    });

    COMConfigItem com;
    Node node = newNode("COMConfigItem");
    // Writing a COMConfigItem with GPIOSignalConfigItem as the type argument returns false and
    // leaves the node without attributes.
    EXPECT_FALSE(virtualWrite<GPIOSignalConfigItem>(com, node));
    EXPECT_EQ(print(node), "<COMConfigItem />\n");
}

TEST(HardwareItems, NestedOnly)
{
    // Pairs each record name with the type id its record reports. The loop and the getDomainType
    // checks below use the same four pairs.
    const struct
    {
        const char* name;
        int typeId;
    } items[] = {
        {"GPIOSignalConfigItem", 1801},
        {"COMConfigItem", 1802},
        {"VirtualUARTItem", 1803},
        {"VirtualGPIOSignalItem", 1810},
    };
    for (const auto& item : items) {
        // Adds the record name to any failure in this iteration, so a failing check names its
        // record.
        SCOPED_TRACE(item.name);
        EXPECT_EQ(DomainFactory::createDomain(item.name), nullptr);
        // Both the plain name and the name with List appended are unknown to the factory.
        EXPECT_EQ(DomainFactory::createDomain(std::string(item.name) + "List"), nullptr);
        EXPECT_EQ(DomainXmlFactory::createDomainXml(item.typeId), nullptr);
        std::string name;
        EXPECT_FALSE(getDomainName(item.typeId, name));
    }
    // Though unregistered, each record still reports its table id. These ids also appear in the
    // maintenance area's nestedOnly list.
    EXPECT_EQ(GPIOSignalConfigItem().getDomainType(), 1801);
    EXPECT_EQ(COMConfigItem().getDomainType(), 1802);
    EXPECT_EQ(VirtualUARTItem().getDomainType(), 1803);
    EXPECT_EQ(VirtualGPIOSignalItem().getDomainType(), 1810);
}
