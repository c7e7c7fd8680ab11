// Port mapping, UPnP and Bonjour: the strict DevicePortMappingParam and
// PortMapping, UpnpServiceParam and BonjourServiceParam.

#include <gtest/gtest.h>

#include "BonjourServiceParam.h"
#include "DevicePortMappingParam.h"
#include "NetworkTestSupport.h"
#include "PortMapping.h"
#include "UpnpServiceParam.h"

using namespace rt;

namespace {
// Builds a mapping with a name, an outside port and the working flag on, leaving OutPortIP at its
// default. The read cases use it as a known prior state.
PortMapping mapping(const char* name, int port)
{
    PortMapping m;
    m.setPortName(name);
    m.setOutPort(port);
    m.setWorkingFlag(true);
    return m;
}

// Preset for the read cases: EnableFlag false, MapMode 3 and a one-entry list (Web, 8080). No
// case's XML uses these values, so a check can tell a field that was stored from one that was
// kept.
void holdsWeb(DevicePortMappingParam& p)
{
    p.setEnableFlag(false);
    p.setMapMode(3);
    p.setPortMappingList({mapping("Web", 8080)});
}

void expectHoldsWeb(const DevicePortMappingParam& p)
{
    // ASSERT_EQ stops the test before indexing if the list is not exactly the single entry set by
    // holdsWeb.
    ASSERT_EQ(p.getPortMappingList().size(), 1u);
    EXPECT_EQ(p.getPortMappingList()[0].getPortName(), "Web");
    EXPECT_EQ(p.getPortMappingList()[0].getOutPort(), 8080);
}
} // namespace

TEST(PortMapping, EdgeCases)
{
    // A default record writes MapMode 1, and its empty list still appears as a self-closing
    // PortMappingList child.
    runWriteCases<DevicePortMappingParam>({
        {"default: mode 1 and an empty list", [] { return DevicePortMappingParam(); },
         "<DevicePortMappingParam EnableFlag=\"false\" MapMode=\"1\">\n"
         "\t<PortMappingList />\n"
         "</DevicePortMappingParam>\n"},
        {"a default mapping: outside port 1 on 0.0.0.0",
         [] {
             DevicePortMappingParam p;
             p.setPortMappingList({PortMapping()});
             return p;
         },
         "<DevicePortMappingParam EnableFlag=\"false\" MapMode=\"1\">\n"
         "\t<PortMappingList>\n"
         "\t\t<PortMapping PortName=\"\" OutPort=\"1\" OutPortIP=\"0.0.0.0\" WorkingFlag=\"false\" />\n"
         "\t</PortMappingList>\n"
         "</DevicePortMappingParam>\n"},
    });

    // The cases show the reader's order: EnableFlag first, then MapMode, then the list. It stops
    // at the first missing part and returns false, leaving later fields as they were. A missing
    // list prints nothing, while a missing attribute prints one line naming it.
    runReadCases<DevicePortMappingParam>({
        {"no list: false without a line; switch and mode stored, list kept", holdsWeb,
         "<DevicePortMappingParam EnableFlag=\"true\" MapMode=\"2\" />", false,
         [](const DevicePortMappingParam& p) {
             // The flag and mode are stored before the missing list child is found, so they read
             // true and 2, while the list is still the one set by holdsWeb.
             EXPECT_TRUE(p.getEnableFlag());
             EXPECT_EQ(p.getMapMode(), 2);
             expectHoldsWeb(p);
         }},
        {"a failing mapping fails the record and keeps the list", holdsWeb,
         "<DevicePortMappingParam EnableFlag=\"true\" MapMode=\"2\"><PortMappingList>"
         "<PortMapping PortName=\"a\" OutPort=\"1\" OutPortIP=\"\" WorkingFlag=\"true\" />"
         "<PortMapping PortName=\"b\" OutPort=\"2\" WorkingFlag=\"true\" />"
         "</PortMappingList></DevicePortMappingParam>",
         false,
         [](const DevicePortMappingParam& p) {
             // The first child has OutPortIP="" and parses, but the second lacks OutPortIP and
             // fails. The whole read then returns false and the record keeps its old list, so the
             // mapping already parsed is not stored.
             EXPECT_TRUE(p.getEnableFlag());
             expectHoldsWeb(p);
         },
         "PortMappingXml::parseDomainXmlNode get OutPortIP failed \n"},
        {"no mode: its line, the list untouched", holdsWeb,
         "<DevicePortMappingParam EnableFlag=\"true\"><PortMappingList /></DevicePortMappingParam>", false,
         [](const DevicePortMappingParam& p) {
             EXPECT_TRUE(p.getEnableFlag());
             // Without MapMode the read stops right after storing EnableFlag, so the mode stays 3
             // from holdsWeb and the list is not touched.
             EXPECT_EQ(p.getMapMode(), 3);
             expectHoldsWeb(p);
         },
         "DevicePortMappingParamXml::parseDomainXmlNode get MapMode failed \n"},
        {"no switch: nothing stored", holdsWeb,
         "<DevicePortMappingParam MapMode=\"2\"><PortMappingList /></DevicePortMappingParam>", false,
         [](const DevicePortMappingParam& p) { EXPECT_EQ(p.getMapMode(), 3); },
         "DevicePortMappingParamXml::parseDomainXmlNode get EnableFlag failed \n"},
        {"an empty list element gives an empty list", holdsWeb,
         "<DevicePortMappingParam EnableFlag=\"true\" MapMode=\"1\"><PortMappingList /></DevicePortMappingParam>", true,
         [](const DevicePortMappingParam& p) { EXPECT_TRUE(p.getPortMappingList().empty()); }},
        {"mappings of any tag, each from a fresh default", holdsWeb,
         "<DevicePortMappingParam EnableFlag=\"false\" MapMode=\"1\"><PortMappingList>"
         "<Map PortName=\"rtsp\" OutPort=\"x554\" OutPortIP=\"1.2.3.4\" WorkingFlag=\"TRUE\" />"
         "</PortMappingList></DevicePortMappingParam>",
         true,
         [](const DevicePortMappingParam& p) {
             // A child tagged Map is still read as a PortMapping, starting from a fresh default
             // rather than from the preset Web entry. It replaces the old list. OutPort "x554" is
             // not a number and reads 0 without failing, and "TRUE" reads as true.
             ASSERT_EQ(p.getPortMappingList().size(), 1u);
             const PortMapping& m = p.getPortMappingList()[0];
             EXPECT_EQ(m.getPortName(), "rtsp");
             EXPECT_EQ(m.getOutPort(), 0);
             EXPECT_EQ(m.getOutPortIP(), "1.2.3.4");
             EXPECT_TRUE(m.getWorkingFlag());
             // The element built from the XML carries PortMapping's type id, 1917 as this test
             // expects.
             EXPECT_EQ(m.getDomainType(), 1917);
         }},
    });
    runReadCases<PortMapping>({
        {"no OutPortIP: name and port stored, the rest kept", [](PortMapping& m) {
             // The preset gives every field a value the XML does not repeat, so the check can tell
             // which fields were stored before the read stopped.
             m = mapping("old", 9);
             m.setOutPortIP("9.9.9.9");
         },
         "<PortMapping PortName=\"new\" OutPort=\"abc\" WorkingFlag=\"false\" />", false,
         [](const PortMapping& m) {
             EXPECT_EQ(m.getPortName(), "new");
             // "abc" reads 0 without failing. PortName and OutPort are stored, and then the
             // missing OutPortIP ends the read, so WorkingFlag="false" is never applied and the
             // flag stays true from the preset.
             EXPECT_EQ(m.getOutPort(), 0);
             EXPECT_EQ(m.getOutPortIP(), "9.9.9.9");
             EXPECT_TRUE(m.getWorkingFlag());
         },
         "PortMappingXml::parseDomainXmlNode get OutPortIP failed \n"},
    });
    // A missing UpnpEnableFlag resets the preset true to false, and the read still succeeds.
    runReadCases<UpnpServiceParam>({
        {"no attribute reads false", [](UpnpServiceParam& u) { u.setUpnpEnableFlag(true); }, "<UpnpServiceParam />",
         true, [](const UpnpServiceParam& u) { EXPECT_FALSE(u.getUpnpEnableFlag()); }},
    });
    runReadCases<BonjourServiceParam>({
        {"the switch", {}, "<BonjourServiceParam BonjourEnableFlag=\"true\" />", true,
         [](const BonjourServiceParam& b) { EXPECT_TRUE(b.getBonjourEnableFlag()); }},
    });

    // A mapping taken out of a record read from XML is still a PortMapping to
    // its own mapper.
    DevicePortMappingParam read;
    // The mapping inside read is built by the record's own reader from XML, not by a setter.
    ASSERT_TRUE(readInto("<DevicePortMappingParam EnableFlag=\"true\" MapMode=\"1\"><PortMappingList>"
                         "<PortMapping PortName=\"p\" OutPort=\"81\" OutPortIP=\"0.0.0.0\" WorkingFlag=\"true\" />"
                         "</PortMappingList></DevicePortMappingParam>",
                         read));
    // at(0) copies the element out of the list by value.
    const PortMapping taken = read.getPortMappingList().at(0);
    Node node = newNode("PortMapping");
    // PortMapping's mapper accepts the copy, so the element made by the reader has the type id
    // that this mapper tests for.
    EXPECT_TRUE(virtualWrite<PortMapping>(taken, node));
    nt::expectRoundTrip(read);
}
