// The core records' registration with the type registry.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "CoreDomains.h"
#include "DomainXmlNode.h"
#include "StdoutCapture.h"

namespace
{
// Collects the core registrations into a map keyed by type id. A failed emplace marks a repeated
// id and keeps the first entry. The size check then confirms that every registration is in the
// map.
std::map<int, DomainRegistration> byId()
{
    std::vector<DomainRegistration> entries;
    registerCoreDomains(entries);
    std::map<int, DomainRegistration> map;
    for (const DomainRegistration& r : entries)
        EXPECT_TRUE(map.emplace(r.typeId, r).second) << "duplicate type id " << r.typeId;
    EXPECT_EQ(map.size(), entries.size());
    return map;
}

TEST(CoreRegistration, EveryRowRecordMakesItsRecordListAndMapper)
{
    // Twenty-one row records, each given by type id and element name. Each must register a record
    // factory, a list factory and a mapper.
    const std::map<int, std::string> rows = {
        {0, "BaseDomain"},      {144, "InetAddr"},        {410, "HostNetwork"},   {98, "DeviceAccessParam"},
        {409, "DeviceSummaryInfo"}, {106, "DeviceInfoEx"}, {364, "User"},         {367, "UserParam"},
        {1069, "DeviceId"},     {67, "ChannelInfo"},      {415, "Response"},      {806, "ChannelId"},
        {807, "NetId"},         {59, "CameraDevice"},     {100, "DeviceBaseInfo"}, {368, "Version"},
        {801, "Result"},        {1009, "PTZOperation"},   {1023, "SessionId"},    {1096, "AdapterType"},
        {1097, "IPProtoVer"},
    };
    const auto entries = byId();
    for (const auto& [id, element] : rows) {
        SCOPED_TRACE(element);
        auto it = entries.find(id);
        ASSERT_NE(it, entries.end());
        const DomainRegistration& r = it->second;
        EXPECT_EQ(r.elementName, element);
        // Zero flags means the record is neither NestedOnly nor NoMapper.
        EXPECT_EQ(r.flags, 0u);

        std::unique_ptr<BaseDomain> record(r.createRecord());
        EXPECT_EQ(record->getDomainType(), id);
        ASSERT_NE(r.createList, nullptr);
        std::unique_ptr<BaseDomain> list(r.createList());
        // Every list reports type 99999 whatever its elements are, and it names the row's id as
        // its element type.
        EXPECT_EQ(list->getDomainType(), 99999);
        EXPECT_EQ(static_cast<DomainContainer*>(list.get())->getElementDomainType(), id);
        ASSERT_NE(r.createMapper, nullptr);
        std::unique_ptr<IDomainXml> mapper(r.createMapper());

        // The mapper writes and reads its own record and list, and nothing else.
        SafePointer<DomainXmlNode> node(new DomainXmlNode(element));
        // Holds the mapper's printed output while these calls run.
        StdoutCapture output;
        EXPECT_TRUE(mapper->createDomainXmlNode(record.get(), node));
        EXPECT_TRUE(mapper->parseDomainXmlNode(node, record.get()));
        EXPECT_TRUE(mapper->createDomainXmlNode(list.get(), node));
        EXPECT_TRUE(mapper->parseDomainXmlNode(node, list.get()));
        output.take();
        BaseDomain other;
        // Id 0 is BaseDomain itself, so a plain BaseDomain is that mapper's own record. Only the
        // other mappers are expected to refuse it.
        if (id != 0) {
            EXPECT_FALSE(mapper->createDomainXmlNode(&other, node));
        }
    }
    // The registered class name of Result differs from its element name.
    EXPECT_EQ(entries.at(801).className, std::string("EtResult"));
}

TEST(CoreRegistration, PayloadRecordsAreNestedOnlyWithoutMappers)
{
    const auto entries = byId();
    // These payload ids may only appear nested in other records, so they register a record factory
    // and nothing else.
    for (int id : {416, 80, 1125, 1067}) {
        const DomainRegistration& r = entries.at(id);
        EXPECT_EQ(r.flags, DomainRegistration::NestedOnly | DomainRegistration::NoMapper) << id;
        EXPECT_EQ(r.createList, nullptr);
        EXPECT_EQ(r.createMapper, nullptr);
        std::unique_ptr<BaseDomain> record(r.createRecord());
        EXPECT_EQ(record->getDomainType(), id);
    }
    // The 21 rows and 4 payloads give 25, so the registry holds exactly these records.
    EXPECT_EQ(entries.size(), 25u);
}

TEST(CoreRegistration, BaseDomainListForm)
{
    const auto entries = byId();
    std::unique_ptr<BaseDomain> list(entries.at(0).createList());
    // The cast relies on BaseDomain's list being a vector container of BaseDomain.
    auto* roots = static_cast<DomainVectorContainer<BaseDomain>*>(list.get());
    roots->domainList().resize(2);
    std::unique_ptr<IDomainXml> mapper(entries.at(0).createMapper());
    SafePointer<DomainXmlNode> node(new DomainXmlNode("BaseDomainList"));
    EXPECT_TRUE(mapper->createDomainXmlNode(list.get(), node));
    std::string text;
    DomainXmlNode::toXmlString(node, text);
    // Each of the two default elements is written as an empty BaseDomain child.
    EXPECT_EQ(text, "<BaseDomainList>\n\t<BaseDomain />\n\t<BaseDomain />\n</BaseDomainList>\n");
    SafePointer<DomainXmlNode> three;
    // The three children have different tags. Parsing still replaces the two elements with three,
    // so every child counts whatever its name.
    ASSERT_TRUE(DomainXmlNode::fromXmlString("<L><a /><b /><c /></L>", three));
    EXPECT_TRUE(mapper->parseDomainXmlNode(three, list.get()));
    EXPECT_EQ(roots->domainList().size(), 3u);
}
} // namespace
