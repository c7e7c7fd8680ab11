// Extension interfaces and UART abilities: ExternInterface, ExternComInfo and
// ExternUARTAbility.

#include <gtest/gtest.h>

#include "DomainFactory.h"
#include "DomainXmlFactory.h"
#include "ExternComInfo.h"
#include "ExternInterface.h"
#include "ExternUARTAbility.h"
#include "RecordTestSupport.h"

using namespace rt;

namespace {
// Checks how the extension-interface records are written and read back, and that ExternComInfo
// exists only nested inside other records. Write cases build a record and compare its printed XML.
// Read cases first apply a preparing function (or none) to the record, then parse the XML, compare
// the return value and run checks. The "holds" lambdas seed old values, so each read shows whether
// a missing element keeps, empties or resets them. comInfo builds an ExternComInfo from a type
// text and an ID list for both kinds of case.
ExternComInfo comInfo(const char* type, std::vector<int32_t> ids)
{
    ExternComInfo c;
    c.setExternComType(type);
    c.setExternComIDList(ids);
    return c;
}
} // namespace

TEST(ExternInterfaces, EdgeCases)
{
    // A default ExternInterface still writes its RS485Device child, with every port attribute zero
    // or empty, even though nothing was set on it.
    runWriteCases<ExternInterface>({
        {"default: InterfaceType and a default RS485Device child", [] { return ExternInterface(); },
         "<ExternInterface InterfaceType=\"0\">\n"
         "\t<RS485Device ComId=\"0\" ComName=\"\" BaudRate=\"0\" DataBits=\"0\" StopBits=\"0\" Parity=\"0\" "
         "FlowControl=\"0\" />\n"
         "</ExternInterface>\n"},
    });
    // All five list elements appear in a fixed order, as self-closing tags when empty. Each item
    // carries its value in an attribute named after its tag, and stop bits stay text such as
    // "1.5".
    runWriteCases<ExternUARTAbility>({
        {"default: five empty lists in order", [] { return ExternUARTAbility(); },
         "<ExternUARTAbility>\n"
         "\t<ExternComInfoList />\n"
         "\t<BaudRateList />\n"
         "\t<DataBitsList />\n"
         "\t<StopBitsList />\n"
         "\t<ParityList />\n"
         "</ExternUARTAbility>\n"},
        {"values: numbers and texts",
         [] {
             ExternUARTAbility a;
             a.setExternComInfoList({comInfo("RS485", {1, 2})});
             a.setBaudRateList({9600, 115200});
             a.setDataBitsList({8});
             a.setStopBitsList({"1", "1.5"});
             a.setParityList({"None"});
             return a;
         },
         "<ExternUARTAbility>\n"
         "\t<ExternComInfoList>\n"
         "\t\t<ExternComInfo ExternComType=\"RS485\">\n"
         "\t\t\t<ExternComIDList>\n"
         "\t\t\t\t<ExternComID ExternComID=\"1\" />\n"
         "\t\t\t\t<ExternComID ExternComID=\"2\" />\n"
         "\t\t\t</ExternComIDList>\n"
         "\t\t</ExternComInfo>\n"
         "\t</ExternComInfoList>\n"
         "\t<BaudRateList>\n"
         "\t\t<BaudRate BaudRate=\"9600\" />\n"
         "\t\t<BaudRate BaudRate=\"115200\" />\n"
         "\t</BaudRateList>\n"
         "\t<DataBitsList>\n"
         "\t\t<DataBits DataBits=\"8\" />\n"
         "\t</DataBitsList>\n"
         "\t<StopBitsList>\n"
         "\t\t<StopBits StopBits=\"1\" />\n"
         "\t\t<StopBits StopBits=\"1.5\" />\n"
         "\t</StopBitsList>\n"
         "\t<ParityList>\n"
         "\t\t<Parity Parity=\"None\" />\n"
         "\t</ParityList>\n"
         "</ExternUARTAbility>\n"},
    });
    // Having no IDs still produces an empty ExternComIDList element.
    runWriteCases<ExternComInfo>({
        {"no ids: an empty ExternComIDList", [] { return comInfo("RS232", {}); },
         "<ExternComInfo ExternComType=\"RS232\">\n\t<ExternComIDList />\n</ExternComInfo>\n"},
    });

    // Seeds a non-default interface type and port so each read case can tell kept values from
    // reset ones.
    const auto holds = [](ExternInterface& e) {
        e.setInterfaceType(2);
        RS485Device d;
        d.setComName("COM3");
        d.setBaudRate(4800);
        d.setFlowControl(1);
        e.setRS485Device(d);
    };
    runReadCases<ExternInterface>({
        {"no RS485Device child keeps the port", holds, "<ExternInterface InterfaceType=\"5\" />", true,
         [](const ExternInterface& e) {
             // With no RS485Device child, the seeded port survives untouched, while InterfaceType
             // 5 comes from the XML.
             EXPECT_EQ(e.getInterfaceType(), 5);
             EXPECT_EQ(e.getRS485Device().getComName(), "COM3");
             EXPECT_EQ(e.getRS485Device().getBaudRate(), 4800);
             EXPECT_EQ(e.getRS485Device().getFlowControl(), 1);
         }},
        {"with the child, its missing attributes reset", holds,
         "<ExternInterface><RS485Device BaudRate=\"9600\" /></ExternInterface>", true,
         [](const ExternInterface& e) {
             // Once the child exists, the whole device is replaced. COM3, 4800 and flow control 1
             // fall back to defaults, and only BaudRate 9600 comes from the XML. The missing
             // InterfaceType attribute resets 2 to 0.
             EXPECT_EQ(e.getInterfaceType(), 0);
             EXPECT_EQ(e.getRS485Device().getComName(), "");
             EXPECT_EQ(e.getRS485Device().getBaudRate(), 9600);
             EXPECT_EQ(e.getRS485Device().getFlowControl(), 0);
             // 298 is the id the registry samples list for RS485Device.
             EXPECT_EQ(e.getRS485Device().getDomainType(), 298);
         }},
    });

    // Seeds three lists so each case shows whether a missing or malformed list keeps, empties or
    // replaces them.
    const auto holdsAll = [](ExternUARTAbility& a) {
        a.setExternComInfoList({comInfo("x", {1})});
        a.setBaudRateList({1200, 2400});
        a.setStopBitsList({"2"});
    };
    // Inside BaudRateList only children tagged BaudRate count, and an item without the attribute
    // is skipped rather than read as zero. A list whose only child is tagged Rate keeps 1200 and
    // 2400. Two attribute-less items give an empty list. The sequence 1, missing, 3 gives {1, 3}.
    runReadCases<ExternUARTAbility>({
        {"baud rates read back in order", {},
         "<ExternUARTAbility><BaudRateList><BaudRate BaudRate=\"9600\" /><BaudRate BaudRate=\"115200\" />"
         "</BaudRateList></ExternUARTAbility>",
         true,
         [](const ExternUARTAbility& a) {
             // With no preparing function, the rates come back in document order, 9600 then
             // 115200.
             EXPECT_EQ(a.getBaudRateList(), (std::vector<int32_t>{9600, 115200}));
         }},
        {"no ExternComInfoList empties it, no BaudRateList keeps them", holdsAll, "<ExternUARTAbility />", true,
         [](const ExternUARTAbility& a) {
             // The lists follow different rules. An absent ExternComInfoList clears the seeded
             // entry, while an absent BaudRateList or StopBitsList leaves {1200, 2400} and {"2"}
             // in place.
             EXPECT_TRUE(a.getExternComInfoList().empty());
             EXPECT_EQ(a.getBaudRateList(), (std::vector<int32_t>{1200, 2400}));
             EXPECT_EQ(a.getStopBitsList(), (std::vector<std::string>{"2"}));
         }},
        {"a BaudRateList without BaudRate items keeps them", holdsAll,
         "<ExternUARTAbility><BaudRateList><Rate BaudRate=\"1\" /></BaudRateList></ExternUARTAbility>", true,
         [](const ExternUARTAbility& a) { EXPECT_EQ(a.getBaudRateList(), (std::vector<int32_t>{1200, 2400})); }},
        {"items that all lack the attribute empty them", holdsAll,
         "<ExternUARTAbility><BaudRateList><BaudRate /><BaudRate /></BaudRateList></ExternUARTAbility>", true,
         [](const ExternUARTAbility& a) { EXPECT_TRUE(a.getBaudRateList().empty()); }},
        {"the second of three lacks it: two values", holdsAll,
         "<ExternUARTAbility><BaudRateList><BaudRate BaudRate=\"1\" /><BaudRate />"
         "<BaudRate BaudRate=\"3\" /></BaudRateList></ExternUARTAbility>",
         true, [](const ExternUARTAbility& a) { EXPECT_EQ(a.getBaudRateList(), (std::vector<int32_t>{1, 3})); }},
        {"stop bits and parity are texts", holdsAll,
         "<ExternUARTAbility><StopBitsList><StopBits StopBits=\"1.5\" /></StopBitsList>"
         "<ParityList><Parity Parity=\"Even\" /><Parity Parity=\"\" /></ParityList></ExternUARTAbility>",
         true,
         [](const ExternUARTAbility& a) {
             // A present but empty Parity attribute is kept as an empty string, unlike a missing
             // BaudRate attribute, which drops its item.
             EXPECT_EQ(a.getStopBitsList(), (std::vector<std::string>{"1.5"}));
             EXPECT_EQ(a.getParityList(), (std::vector<std::string>{"Even", ""}));
         }},
        {"COM port types of any tag, each with its ids", holdsAll,
         "<ExternUARTAbility><ExternComInfoList><Com ExternComType=\"A\"><ExternComIDList>"
         "<ExternComID ExternComID=\"4\" /><ExternComID /></ExternComIDList></Com>"
         "<ExternComInfo /></ExternComInfoList></ExternUARTAbility>",
         true,
         [](const ExternUARTAbility& a) {
             // Com-info children are read whatever their tag, giving two entries. The ExternComID
             // without its attribute is dropped, leaving {4}. The second entry has no
             // ExternComIDList, so its ID list is empty.
             ASSERT_EQ(a.getExternComInfoList().size(), 2u);
             EXPECT_EQ(a.getExternComInfoList()[0].getExternComType(), "A");
             EXPECT_EQ(a.getExternComInfoList()[0].getExternComIDList(), (std::vector<int32_t>{4}));
             EXPECT_TRUE(a.getExternComInfoList()[1].getExternComIDList().empty());
         }},
    });
    runReadCases<ExternComInfo>({
        {"no ExternComIDList keeps the ids", [](ExternComInfo& c) { c = comInfo("old", {9}); },
         "<ExternComInfo ExternComType=\"new\" />", true,
         [](const ExternComInfo& c) {
             // The type becomes "new", but the absent ExternComIDList leaves the seeded {9}, the
             // same keep rule BaudRateList follows.
             EXPECT_EQ(c.getExternComType(), "new");
             EXPECT_EQ(c.getExternComIDList(), (std::vector<int32_t>{9}));
         }},
    });
}

TEST(ExternInterfaces, ComInfoIsNestedOnly)
{
    // Neither the record nor its list can be created by name, and id 1915 has no XML mapper or
    // domain name. The same id is in the maintenance area's nestedOnly list.
    EXPECT_EQ(DomainFactory::createDomain("ExternComInfo"), nullptr);
    EXPECT_EQ(DomainFactory::createDomain("ExternComInfoList"), nullptr);
    EXPECT_EQ(DomainXmlFactory::createDomainXml(1915), nullptr);
    std::string name;
    EXPECT_FALSE(getDomainName(1915, name));
    // Its mapper still serves the record it is nested in.
    ExternComInfo c = comInfo("t", {1});
    // The output has the same nested form it takes inside ExternUARTAbility, with one ExternComID
    // element per ID.
    EXPECT_EQ(written(c), "<ExternComInfo ExternComType=\"t\">\n\t<ExternComIDList>\n"
                          "\t\t<ExternComID ExternComID=\"1\" />\n\t</ExternComIDList>\n</ExternComInfo>\n");
}
