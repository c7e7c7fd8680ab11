// Every record area that is built, checked against the type table, and a
// round trip of every registered record through the registry:
// create by name -> encode -> decode -> the same element text.

#include "RecordTestSupport.h"
#include <gtest/gtest.h>

#include <tinyxml.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "DomainFactory.h"
#include "DomainRegistry.h"
#include "DomainTypeTable.h"
#include "DomainXmlFactory.h"
#include "DomainXmlNode.h"
#include "IDomainXml.h"
#include "RegistryTestSupport.h"
#include "SafePointer.h"
#include "TraceCapture.h"

namespace {

using Made = std::unique_ptr<BaseDomain>;
using rt::Node;

constexpr DomainArea kAreas[] = {
    DomainArea::Core,   DomainArea::Maintenance, DomainArea::Network, DomainArea::Users,
    DomainArea::Video,  DomainArea::Image,       DomainArea::Alarm,   DomainArea::Record,
    DomainArea::Analytics, DomainArea::Ptz,      DomainArea::Liveview, DomainArea::Device,
    DomainArea::Entities};

using rt::print;
const auto parse = rt::element;

// A new record of the row as a received body would make it: by element name,
// or, for a row that loses its shared name, through its area's entry.
Made makeRecord(const DomainTypeRow& row)
{
    if (row.createdByName())
        return Made(DomainFactory::createDomain(row.elementName));
    return Made(findDomainRegistration(row.typeId)->createRecord());
}

// A new empty list of the row, made under the tag its lists are written with.
Made makeList(const DomainTypeRow& row)
{
    if (row.createdByName())
        return Made(DomainFactory::createDomain(std::string(row.elementName) + "List"));
    return Made(findDomainRegistration(row.typeId)->createList());
}

std::string encode(const BaseDomain& item)
{
    std::string tag;
    EXPECT_TRUE(DomainFactory::getDomainObjectName(&item, tag));
    Node node;
    EXPECT_TRUE(DomainXmlFactory::createDomainXmlNode(tag, &item, node)) << tag;
    return node.isNull() ? std::string() : print(node);
}

bool decode(const std::string& text, BaseDomain& item)
{
    Node node = parse(text);
    std::string name;
    const bool ok = DomainXmlFactory::parseDomainXmlNode(node, name, &item);
    std::string expectedTag;
    node->getName(expectedTag);
    EXPECT_EQ(name, expectedTag);
    return ok;
}

// Gives every attribute that holds a default value another one, in the whole
// tree: "0" -> "1", "false" -> "true", "0.000000" -> "1.500000", "" -> "1"
// (a text that also reads back as a number or a one-item list; 1 is a valid
// value of nearly every coded field). "DataLength" is left alone: it is the
// length of the data written beside it, not a value of its own.
void changeDefaults(TiXmlElement* element)
{
    for (TiXmlAttribute* a = element->FirstAttribute(); a != nullptr; a = a->Next()) {
        const std::string value = a->ValueStr();
        if (a->NameTStr() == "DataLength")
            continue;
        if (value == "0")
            a->SetValue("1");
        else if (value == "false")
            a->SetValue("true");
        else if (value == "0.000000")
            a->SetValue("1.500000");
        else if (value.empty())
            a->SetValue("1");
    }
    for (TiXmlElement* child = element->FirstChildElement(); child != nullptr;
         child = child->NextSiblingElement())
        changeDefaults(child);
}

std::string withChangedDefaults(const std::string& text)
{
    Node node = parse(text);
    changeDefaults(node->element());
    return print(node);
}

// "<Tag ...>" of a printed single element becomes a child of a list element.
std::string listOf(const std::string& listTag, const std::string& item, int copies)
{
    std::string text = "<" + listTag + ">\n";
    for (int i = 0; i < copies; ++i)
        text += item;
    return text + "</" + listTag + ">\n";
}

std::vector<const DomainTypeRow*> builtRows()
{
    std::vector<const DomainTypeRow*> rows;
    for (const DomainTypeRow& row : domainTypeRows())
        if (findDomainRegistration(row.typeId) != nullptr)
            rows.push_back(&row);
    return rows;
}

// --- the areas against the table ------------------------------------------

TEST(RecordAreas, CoreIsAlwaysBuilt)
{
    ASSERT_NE(domainAreaRegistrations(DomainArea::Core), nullptr);
    for (const DomainTypeRow& row : domainTypeRows())
        if (row.area == DomainArea::Core) {
            EXPECT_NE(findDomainRegistration(row.typeId), nullptr) << row.elementName;
        }
}

TEST(RecordAreas, EntriesAgreeWithTheTable)
{
    std::set<int> typeIds;
    const std::set<int> outside(std::begin(kTypeIdsOutsideTable), std::end(kTypeIdsOutsideTable));
    for (DomainArea area : kAreas) {
        const auto* entries = domainAreaRegistrations(area);
        if (entries == nullptr)
            continue;
        SCOPED_TRACE(domainAreaName(area));
        for (const DomainRegistration& entry : *entries) {
            EXPECT_TRUE(typeIds.insert(entry.typeId).second) << "type id twice: " << entry.typeId;
            ASSERT_NE(entry.createRecord, nullptr) << entry.className;
            Made record(entry.createRecord());
            EXPECT_EQ(record->getDomainType(), entry.typeId) << entry.className;

            const DomainTypeRow* row = findDomainTypeRow(entry.typeId);
            if (entry.flags & DomainRegistration::NestedOnly) {
                EXPECT_EQ(row, nullptr) << entry.className;
                EXPECT_TRUE(outside.count(entry.typeId)) << entry.className;
                EXPECT_EQ(entry.createList, nullptr) << entry.className;
                continue;
            }
            ASSERT_NE(row, nullptr) << entry.className << " has no row";
            EXPECT_EQ(row->area, area) << entry.className;
            EXPECT_STREQ(entry.className, row->className);
            EXPECT_STREQ(entry.elementName, row->elementName);
            EXPECT_EQ(findDomainRegistration(entry.typeId), &entry);
            // The list container of every registered record.
            ASSERT_NE(entry.createList, nullptr) << entry.className;
            Made list(entry.createList());
            EXPECT_EQ(list->getDomainType(), BaseDomain::kListTypeId);
            EXPECT_EQ(effectiveTypeId(*list), entry.typeId) << entry.className;
            // Every row has a mapper.
            EXPECT_FALSE(entry.flags & DomainRegistration::NoMapper) << entry.className;
            EXPECT_NE(entry.createMapper, nullptr) << entry.className;
        }
    }
}

// Every row of the table is served by its area's entry (the registrations are
// made from the table, so a row cannot be left out): it is named, made by its
// names, and mapped by its type id.
TEST(RecordAreas, EveryRowIsNamedAndMade)
{
    for (const DomainTypeRow& row : domainTypeRows()) {
        SCOPED_TRACE(row.className);
        const DomainRegistration* entry = findDomainRegistration(row.typeId);
        ASSERT_NE(entry, nullptr);
        TraceCapture trace;
        std::string name;
        EXPECT_TRUE(getDomainName(row.typeId, name));
        EXPECT_EQ(name, row.elementName);
        FakeList list(row.typeId);
        EXPECT_TRUE(DomainFactory::getDomainObjectName(&list, name));
        EXPECT_EQ(name, std::string(row.elementName) + "List");
        if (row.createdByName()) {
            Made record(DomainFactory::createSingleDomain(row.elementName));
            ASSERT_NE(record, nullptr);
            EXPECT_EQ(record->getDomainType(), row.typeId);
            Made made(DomainFactory::createDomainContainer(row.listKey));
            ASSERT_NE(made, nullptr);
            EXPECT_EQ(effectiveTypeId(*made), row.typeId);
        }
        EXPECT_NE(std::unique_ptr<IDomainXml>(DomainXmlFactory::createDomainXml(row.typeId)), nullptr);
        EXPECT_TRUE(trace.lines().empty());
    }
}

// --- round trips ----------------------------------------------------------

TEST(RegistryRoundTrip, EveryRegisteredRecordWithDefaults)
{
    const auto rows = builtRows();
    ASSERT_FALSE(rows.empty());
    for (const DomainTypeRow* row : rows) {
        SCOPED_TRACE(row->className);
        Made first = makeRecord(*row);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->getDomainType(), row->typeId);
        const std::string text = encode(*first);
        ASSERT_EQ(text.rfind(std::string("<") + row->elementName, 0), 0u) << text;

        Made second = makeRecord(*row);
        ASSERT_TRUE(decode(text, *second)) << text;
        EXPECT_EQ(encode(*second), text);
    }
}

TEST(RegistryRoundTrip, EveryRegisteredRecordWithOtherValues)
{
    for (const DomainTypeRow* row : builtRows()) {
        SCOPED_TRACE(row->className);
        Made first = makeRecord(*row);
        const std::string text = withChangedDefaults(encode(*first));
        Made second = makeRecord(*row);
        ASSERT_TRUE(decode(text, *second)) << text;
        EXPECT_EQ(encode(*second), text);
    }
}

TEST(RegistryRoundTrip, EveryRegisteredListUnderItsWrittenTag)
{
    for (const DomainTypeRow* row : builtRows()) {
        SCOPED_TRACE(row->className);
        Made record = makeRecord(*row);
        const std::string item = withChangedDefaults(encode(*record));

        Made list = makeList(*row);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(effectiveTypeId(*list), row->typeId);
        const std::string tag = std::string(row->elementName) + "List";
        ASSERT_TRUE(decode(listOf(tag, item, 2), *list));
        const std::string text = encode(*list);
        Node node = parse(text);
        std::vector<Node> children;
        node->getChildNodes(children);
        EXPECT_EQ(children.size(), 2u) << text;
        ASSERT_EQ(text.rfind("<" + tag + ">", 0), 0u) << text;

        Made again = makeList(*row);
        ASSERT_TRUE(decode(text, *again));
        EXPECT_EQ(encode(*again), text);
    }
}

}  // namespace
