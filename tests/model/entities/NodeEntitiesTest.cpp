// Device node, module, parameter and system command entities.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EtAddressReq.h"
#include "EtDeviceConfigurXmlString.h"
#include "EtDeviceNodeFile.h"
#include "EtDeviceNodeInfo.h"
#include "EtModuleInfo.h"
#include "EtWebServerPort.h"
#include "RecordTestSupport.h"

using namespace rt;

namespace {
// Builds a node info whose three fields are written in this order: DomainName, DomainNode,
// DomainVer.
EtDeviceNodeInfo nodeEntityInfo(const char* name, const char* node, int version)
{
    EtDeviceNodeInfo i;
    i.setDomainName(name);
    i.setDomainNode(node);
    i.setDomainVer(version);
    return i;
}
} // namespace

// Covers 16-bit port wraparound, boolean spellings, node lists and address fields that reset when
// their attributes are missing.
TEST(NodeEntities, EdgeCases)
{
    // 65535 is the largest value a 16-bit port holds, and it is written unchanged.
    runWriteCases<EtWebServerPort>({{"16-bit maximum", [] {
                                         EtWebServerPort p;
                                         p.setWebServerPort(65535);
                                         return p;
                                     },
                                     "<EtWebServerPort WebServerPort=\"65535\" />\n"}});
    // Reads keep the low 16 bits of the number: 70000 minus 65536 is 4464, and -1 becomes 0xFFFF,
    // which is 65535.
    runReadCases<EtWebServerPort>({
        {"70000 keeps the low 16 bits", {}, "<WebServerPort WebServerPort=\"70000\" />", true,
         [](const EtWebServerPort& p) { EXPECT_EQ(p.getWebServerPort(), 4464); }},
        {"-1 is 65535", {}, "<WebServerPort WebServerPort=\"-1\" />", true,
         [](const EtWebServerPort& p) { EXPECT_EQ(p.getWebServerPort(), 65535); }},
    });

    // Presetting true ensures that a false result comes from the read and not from the default.
    const auto enabled = [](EtModuleInfo& m) { m.setEnable(true); };
    // Only a spelling of "true" counts, in any letter case. "fAlSe" and even "1" read false over
    // the preset true.
    runReadCases<EtModuleInfo>({
        {"TRUE", {}, "<ModuleInfo Enable=\"TRUE\" />", true, [](const EtModuleInfo& m) { EXPECT_TRUE(m.getEnable()); }},
        {"fAlSe", enabled, "<ModuleInfo Enable=\"fAlSe\" />", true,
         [](const EtModuleInfo& m) { EXPECT_FALSE(m.getEnable()); }},
        {"1", enabled, "<ModuleInfo Enable=\"1\" />", true, [](const EtModuleInfo& m) { EXPECT_FALSE(m.getEnable()); }},
        {"all four", {}, "<ModuleInfo ModuleName=\"rtsp\" Enable=\"true\" ModuleID=\"3\" InitID=\"4\" />", true,
         [](const EtModuleInfo& m) {
             EXPECT_EQ(m.getModuleName(), "rtsp");
             EXPECT_TRUE(m.getEnable());
             EXPECT_EQ(m.getModuleID(), 3);
             EXPECT_EQ(m.getInitID(), 4);
         }},
    });

    // An empty vector still produces an empty DeviceNodeInfoList child. Items are tagged with the
    // class name EtDeviceNodeInfo.
    runWriteCases<EtDeviceNodeFile>({
        {"an empty vector gives an empty list child", [] { return EtDeviceNodeFile(); },
         "<EtDeviceNodeFile Path=\"\">\n\t<DeviceNodeInfoList />\n</EtDeviceNodeFile>\n"},
        {"items under the class name", [] {
             EtDeviceNodeFile f;
             f.setPath("/etc/node.xml");
             f.setDeviceNodeInfoList({nodeEntityInfo("net", "eth0", 2)});
             return f;
         },
         "<EtDeviceNodeFile Path=\"/etc/node.xml\">\n\t<DeviceNodeInfoList>\n"
         "\t\t<EtDeviceNodeInfo DomainName=\"net\" DomainNode=\"eth0\" DomainVer=\"2\" />\n"
         "\t</DeviceNodeInfoList>\n</EtDeviceNodeFile>\n"},
    });
    // Preloads two items, so the reads below must replace the list rather than append to it.
    const auto holdsTwo = [](EtDeviceNodeFile& f) {
        f.setDeviceNodeInfoList({nodeEntityInfo("a", "b", 1), nodeEntityInfo("c", "d", 2)});
    };
    // The read succeeds without a list child and empties the list. Item tags are not checked, and
    // each item's missing attributes read as "" or 0.
    runReadCases<EtDeviceNodeFile>({
        {"no list child: success, the list emptied", holdsTwo, "<DeviceNodeFile Path=\"x\" />", true,
         [](const EtDeviceNodeFile& f) { EXPECT_TRUE(f.getDeviceNodeInfoList().empty()); }},
        {"items of any tag", holdsTwo,
         "<DeviceNodeFile Path=\"x\"><DeviceNodeInfoList><EtDeviceNodeInfo DomainName=\"n1\" />"
         "<Node DomainVer=\"5\" /></DeviceNodeInfoList></DeviceNodeFile>",
         true,
         [](const EtDeviceNodeFile& f) {
             ASSERT_EQ(f.getDeviceNodeInfoList().size(), 2u);
             EXPECT_EQ(f.getDeviceNodeInfoList()[0].getDomainName(), "n1");
             EXPECT_EQ(f.getDeviceNodeInfoList()[0].getDomainVer(), 0);
             EXPECT_EQ(f.getDeviceNodeInfoList()[1].getDomainName(), "");
             EXPECT_EQ(f.getDeviceNodeInfoList()[1].getDomainVer(), 5);
         }},
    });

    // The preset AddressType 3 and IPProtoVer 2 are overwritten with 0 because the text lacks
    // those attributes.
    runReadCases<EtAddressReq>({
        {"only LinkType", [](EtAddressReq& a) { a.setAddressType(3); a.setIPProtoVer(2); },
         "<AddressReq LinkType=\"1\" />", true,
         [](const EtAddressReq& a) {
             EXPECT_EQ(a.getAddressType(), 0);
             EXPECT_EQ(a.getIPProtoVer(), 0);
             EXPECT_EQ(a.getLinkType(), 1);
         }},
    });
}

// A configuration document in one attribute: TinyXML escapes the markup and,
// as the text holds a double quote, prints the value in single quotes.
TEST(NodeEntities, XmlTextInOneAttribute)
{
    // Contains both quote kinds, an ampersand and markup, so every XML escape is exercised.
    const std::string document = "<?xml version=\"1.0\"?><Config a='1' b=\"2\">x & y</Config>";
    EtDeviceConfigurXmlString record;
    record.setXmlString(document);
    // The tag is given explicitly, so the output is named DeviceConfigurXmlString rather than
    // after the class.
    const std::string text = written(record, "DeviceConfigurXmlString");
    // Escaping: < becomes &lt;, > becomes &gt;, & becomes &amp;, " becomes &quot; and ' becomes
    // &apos;. The outer quotes are single quotes.
    EXPECT_EQ(text,
              "<DeviceConfigurXmlString XmlString='&lt;?xml version=&quot;1.0&quot;?&gt;&lt;Config a=&apos;1&apos; "
              "b=&quot;2&quot;&gt;x &amp; y&lt;/Config&gt;' />\n");
    EtDeviceConfigurXmlString back;
    // Reading back must undo every escape and return the document character for character.
    ASSERT_TRUE(readInto(text, back));
    EXPECT_EQ(back.getXmlString(), document);
}
