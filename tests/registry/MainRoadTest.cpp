// The registry on the search and session roads: a discovery reply's
// "DeviceSummaryInfo" and an adapter list's "HostNetworkList" become the
// device-model records, never the entity records that share those names.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DeviceSummaryInfo.h"
#include "DomainFactory.h"
#include "DomainVectorContainer.h"
#include "DomainXmlFactory.h"
#include "DomainXmlNode.h"
#include "HostNetwork.h"
#include "SafePointer.h"

namespace {

using Node = SafePointer<DomainXmlNode>;

// Decodes one body item as the body codec does: create by the element's name,
// then fill through the mapper of the created record's type.
std::unique_ptr<BaseDomain> decodeItem(const std::string& text, std::string& name)
{
    // Parses the text, creates a record from the element's tag, and fills it through the registry.
    // It returns null when the tag names no record or the fill fails. `name` receives the tag only
    // from a fill that went past the mapper lookup.
    Node node;
    EXPECT_TRUE(DomainXmlNode::fromXmlString(text, node));
    std::string tag;
    EXPECT_TRUE(node->getName(tag));
    std::unique_ptr<BaseDomain> item(DomainFactory::createDomain(tag));
    // Dropping a record whose fill failed means callers never see a half-filled item.
    if (item && !DomainXmlFactory::parseDomainXmlNode(node, name, item.get()))
        item.reset();
    return item;
}

TEST(MainRoad, DiscoveryReplyMakesADeviceSummaryInfo)
{
    const std::string element =
        "<DeviceSummaryInfo DeviceId=\"DEV-0001\" DeviceType=\"3\" DeviceName=\"Gate\" "
        "DeviceIP=\"192.168.1.64\" DevicePort=\"30001\" MACAddr=\"00:11:22:33:44:55\" "
        "ManufacturerName=\"Maker\" ManufacturerId=\"7\" ProductModel=\"IPC-1\" SN=\"S1\" "
        "SoftWareInfo=\"V1.2\" HardWareInfo=\"H3\" />";
    std::string name;
    auto item = decodeItem(element, name);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(name, "DeviceSummaryInfo");
    // 409 is the device-model summary type, and the cast below checks that the concrete class
    // matches.
    EXPECT_EQ(item->getDomainType(), 409);
    auto* summary = dynamic_cast<DeviceSummaryInfo*>(item.get());
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->getDeviceId(), "DEV-0001");
    // DevicePort comes back as the integer 30001, so attribute text is converted to the field's
    // own type.
    EXPECT_EQ(summary->getDevicePort(), 30001);
    EXPECT_EQ(summary->getProductModel(), "IPC-1");
    EXPECT_EQ(summary->getSoftWareInfo(), "V1.2");
}

TEST(MainRoad, AdapterListMakesHostNetworksAndIsWrittenBackTheSame)
{
    const std::string text =
        "<HostNetworkList>\n"
        "\t<HostNetwork NetId=\"1\" WorkingType=\"0\" DHCP=\"false\" LocalIp=\"192.168.1.64\" "
        "LocalSubnetMask=\"255.255.255.0\" Gateway=\"192.168.1.1\" PrimaryDNSIp=\"8.8.8.8\" "
        "SpareDNSIp=\"\" IPProtoVer=\"1\" />\n"
        "\t<HostNetwork NetId=\"2\" WorkingType=\"1\" DHCP=\"true\" LocalIp=\"10.0.0.5\" "
        "LocalSubnetMask=\"255.0.0.0\" Gateway=\"10.0.0.1\" PrimaryDNSIp=\"\" SpareDNSIp=\"\" "
        "IPProtoVer=\"1\" />\n"
        "</HostNetworkList>\n";
    std::string name;
    auto item = decodeItem(text, name);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(name, "HostNetworkList");
    auto* list = dynamic_cast<DomainVectorContainer<HostNetwork>*>(item.get());
    ASSERT_NE(list, nullptr);
    // The list reports the list type id 99999, and its element type 410 identifies HostNetwork.
    EXPECT_EQ(list->getDomainType(), 99999);
    EXPECT_EQ(list->getElementDomainType(), 410);
    ASSERT_EQ(list->domainList().size(), 2u);
    EXPECT_EQ(list->domainList()[0].getLocalIp(), "192.168.1.64");
    EXPECT_TRUE(list->domainList()[1].getDHCP());

    // The device controller's write request builds the list from a vector.
    DomainVectorContainer<HostNetwork> outgoing(list->domainList());
    std::string tag;
    ASSERT_TRUE(DomainFactory::getDomainObjectName(&outgoing, tag));
    EXPECT_EQ(tag, "HostNetworkList");
    Node node;
    ASSERT_TRUE(DomainXmlFactory::createDomainXmlNode(tag, &outgoing, node));
    std::string written;
    ASSERT_TRUE(DomainXmlNode::toXmlString(node, written));
    // The written text must match the input byte for byte: tab indentation, newlines, attribute
    // order and empty attributes such as SpareDNSIp="".
    EXPECT_EQ(written, text);
}

TEST(MainRoad, SingleHostNetworkAndSummaryListsAreTheModelTypes)
{
    std::string name;
    // DHCP="TRUE" in upper case still reads as true.
    auto network = decodeItem("<HostNetwork NetId=\"4\" DHCP=\"TRUE\" />", name);
    ASSERT_NE(network, nullptr);
    auto* host = dynamic_cast<HostNetwork*>(network.get());
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->getNetId(), 4);
    EXPECT_TRUE(host->getDHCP());

    // A summary list with one child becomes a container of DeviceSummaryInfo records.
    auto summaries = decodeItem(
        "<DeviceSummaryInfoList><DeviceSummaryInfo DeviceId=\"A\" /></DeviceSummaryInfoList>", name);
    auto* list = dynamic_cast<DomainVectorContainer<DeviceSummaryInfo>*>(summaries.get());
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->domainList().size(), 1u);
    EXPECT_EQ(list->domainList()[0].getDeviceId(), "A");
}

}  // namespace
