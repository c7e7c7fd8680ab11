#pragma once
// The registry checks of a record area, driven by the area's description and
// its table of samples:
//  - expectAreaRegistration: the area's registration function against the
//    type table (entries, flags, nested-only records, rows, sample coverage);
//  - expectAreaRoundTrips: every sample through the registry: made by element
//    name -> a default record encoded, decoded into a new one and encoded to
//    the same text -> the sample decoded and encoded to its own text -> the
//    same for a list of two under "<Element>List" -> nothing else printed.
// Each area test is its samples, its RegistryArea and its own extra checks.
// Names here stay distinct from the file-local names of the area tests, which
// are compiled together in unity batches under `using namespace rt`.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "DomainContainer.h"
#include "DomainFactory.h"
#include "DomainRegistry.h"
#include "DomainTypeTable.h"
#include "DomainXmlFactory.h"
#include "RecordTestSupport.h"

namespace rt
{
// One record of the area's round trip, written out by hand.
struct RegistrySample
{
    int typeId;
    const char* element;
    std::string xml;                // one record with values that differ from the defaults
    const char* itemTag = nullptr;  // the tag of the record's list items, when not the element name
    std::string printed = {};       // what the whole round trip prints on standard output
};

// The order of an area's registration entries.
enum class RegistrationOrder
{
    Any,
    RowsFirstInIdOrder,       // the rows in type-id order, then the nested-only records
    RowsThenNestedInIdOrder,  // the rows in type-id order, then the nested-only records in type-id order
};

// What an area's registration must hold, beyond what holds for every area.
struct RegistryArea
{
    DomainArea area;
    void (*registerDomains)(std::vector<DomainRegistration>&);
    std::size_t entries = 0;     // entries the function lists; 0: not stated
    std::set<int> nestedOnly{};  // the entries flagged NestedOnly
    std::set<int> noMapper{};    // the entries flagged NoMapper
    std::size_t rows = 0;        // rows of the area in the type table; 0: not stated
    RegistrationOrder order = RegistrationOrder::Any;
    // Rows of the area whose round trip is checked by a test of their own.
    std::set<int> otherRows{};
    // The area's entries and the samples (with otherRows) are some of the
    // area's rows; the others are listed and checked elsewhere.
    bool partOfArea = false;
    // Distinct rows covered by the samples and otherRows; 0: not stated.
    std::size_t coveredRows = 0;
    // Samples of records that other areas register.
    std::size_t otherAreaSamples = 0;
    // List items carry the row's class name (which can differ from the
    // element name) unless a sample names its item tag.
    bool itemsTaggedWithClassName = false;
    // A row whose element name makes another row's record is made, with its
    // list, through the area's entry.
    bool sharedNamesByTypeId = false;
};

// The element type of a list container, or the type of a record.
inline int listElementTypeId(const BaseDomain& record)
{
    return record.getDomainType() == BaseDomain::kListTypeId
               ? static_cast<const DomainContainer&>(record).getElementDomainType()
               : record.getDomainType();
}

// The record written through the registry under the name it travels with.
inline std::string registryEncode(const BaseDomain& item)
{
    std::string tag;
    EXPECT_TRUE(DomainFactory::getDomainObjectName(&item, tag));
    Node node;
    EXPECT_TRUE(DomainXmlFactory::createDomainXmlNode(tag, &item, node)) << tag;
    return node.isNull() ? std::string() : print(node);
}

// `text` read into the item through the registry, which names the element
// `expectedName`.
inline void registryDecode(const std::string& text, BaseDomain& item, const std::string& expectedName)
{
    Node node = element(text);
    std::string name;
    ASSERT_TRUE(DomainXmlFactory::parseDomainXmlNode(node, name, &item)) << text;
    EXPECT_EQ(name, expectedName);
}

// Every line of `text` with `depth` more tabs in front.
inline std::string indentedLines(const std::string& text, int depth)
{
    std::istringstream lines(text);
    std::string line;
    std::string out;
    while (std::getline(lines, line))
        out += std::string(static_cast<std::size_t>(depth), '\t') + line + "\n";
    return out;
}

// The element in `xml`, whose tag is `from`, under the tag `to`.
inline std::string retaggedElement(const std::string& xml, const std::string& from, const std::string& to)
{
    if (from == to)
        return xml;
    EXPECT_EQ(xml.rfind("<" + from, 0), 0u) << xml;
    std::string text = "<" + to + xml.substr(1 + from.size());
    const std::string close = "</" + from + ">\n";
    if (text.size() >= close.size() && text.compare(text.size() - close.size(), close.size(), close) == 0)
        text.replace(text.size() - close.size(), close.size(), "</" + to + ">\n");
    return text;
}

// The text of a list element `listTag` holding the element `item` twice.
inline std::string registryListOfTwo(const std::string& listTag, const std::string& item)
{
    Node list = newNode(listTag);
    Node one = element(item);
    EXPECT_TRUE(list->addChild(one));
    EXPECT_TRUE(list->addChild(one));
    return print(list);
}

// The entries that the area's registration function lists.
inline std::vector<DomainRegistration> areaRegistrations(const RegistryArea& area)
{
    std::vector<DomainRegistration> entries;
    area.registerDomains(entries);
    return entries;
}

inline unsigned expectedRegistrationFlags(const RegistryArea& area, int typeId)
{
    unsigned flags = DomainRegistration::None;
    if (area.nestedOnly.count(typeId) != 0)
        flags |= DomainRegistration::NestedOnly;
    if (area.noMapper.count(typeId) != 0)
        flags |= DomainRegistration::NoMapper;
    return flags;
}

// The area's registration against the type table and the registry, and the
// samples against the area's rows.
inline void expectAreaRegistration(const RegistryArea& area, const std::vector<RegistrySample>& samples)
{
    const std::vector<DomainRegistration> entries = areaRegistrations(area);
    if (area.entries != 0) {
        ASSERT_EQ(entries.size(), area.entries);
    }
    const std::vector<DomainRegistration>* listed = domainAreaRegistrations(area.area);
    ASSERT_NE(listed, nullptr);
    ASSERT_EQ(listed->size(), entries.size());

    std::set<int> registered;
    std::set<int> nested;
    int previous = -1;
    bool inNested = false;
    for (const DomainRegistration& e : entries) {
        SCOPED_TRACE(e.className);
        const bool isNested = (e.flags & DomainRegistration::NestedOnly) != 0;
        EXPECT_EQ(e.flags, expectedRegistrationFlags(area, e.typeId));
        std::unique_ptr<BaseDomain> record(e.createRecord());
        EXPECT_EQ(record->getDomainType(), e.typeId);
        if ((e.flags & DomainRegistration::NoMapper) != 0) {
            EXPECT_EQ(e.createMapper, nullptr);
        } else {
            ASSERT_NE(e.createMapper, nullptr);
            std::unique_ptr<IDomainXml> mapper(e.createMapper());
            EXPECT_NE(mapper, nullptr);
        }
        if (area.order != RegistrationOrder::Any) {
            if (isNested && !inNested) {
                inNested = true;
                previous = -1;
            }
            EXPECT_EQ(isNested, inNested) << "rows come before the nested-only records";
            if (!isNested || area.order == RegistrationOrder::RowsThenNestedInIdOrder) {
                EXPECT_LT(previous, e.typeId) << "type-id order";
                previous = e.typeId;
            }
        }
        if (isNested) {
            // Made neither by name nor by type id.
            nested.insert(e.typeId);
            EXPECT_EQ(e.createList, nullptr);
            EXPECT_EQ(findDomainTypeRow(e.typeId), nullptr);
            EXPECT_EQ(findDomainRegistration(e.typeId), nullptr);
            Output quiet;
            EXPECT_EQ(std::unique_ptr<BaseDomain>(DomainFactory::createDomain(e.className)), nullptr);
            EXPECT_EQ(std::unique_ptr<IDomainXml>(DomainXmlFactory::createDomainXml(e.typeId)), nullptr);
            continue;
        }
        registered.insert(e.typeId);
        const DomainTypeRow* row = findDomainTypeRow(e.typeId);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->area, area.area);
        EXPECT_STREQ(row->elementName, e.elementName);
        EXPECT_STREQ(row->className, e.className);
        EXPECT_EQ(findDomainRegistration(e.typeId), listed->data() + (&e - entries.data()));
        ASSERT_NE(e.createList, nullptr);
        std::unique_ptr<BaseDomain> list(e.createList());
        EXPECT_EQ(listElementTypeId(*list), e.typeId);
    }
    EXPECT_EQ(nested, area.nestedOnly);

    std::set<int> rows;
    for (const DomainTypeRow& row : domainTypeRows())
        if (row.area == area.area)
            rows.insert(row.typeId);
    if (!area.partOfArea) {
        EXPECT_EQ(registered, rows);
    }
    if (area.rows != 0) {
        EXPECT_EQ(rows.size(), area.rows);
    }

    // One sample per row of the area, and the samples of other areas' records.
    std::set<int> covered = area.otherRows;
    std::size_t otherAreas = 0;
    for (const RegistrySample& s : samples) {
        const DomainTypeRow* row = findDomainTypeRow(s.typeId);
        ASSERT_NE(row, nullptr) << s.element;
        if (row->area != area.area) {
            ++otherAreas;
        } else {
            EXPECT_TRUE(covered.insert(s.typeId).second) << "a second sample of " << s.element;
        }
    }
    EXPECT_EQ(otherAreas, area.otherAreaSamples);
    if (area.partOfArea) {
        EXPECT_TRUE(std::includes(registered.begin(), registered.end(), covered.begin(), covered.end()));
    } else {
        EXPECT_EQ(covered, rows);
    }
    if (area.coveredRows != 0) {
        EXPECT_EQ(covered.size(), area.coveredRows);
    }
}

// A record of the sample's row, or its list: by name, or through the area's
// entry for a row whose name makes another row's record.
inline std::unique_ptr<BaseDomain> makeRegistryRecord(const RegistryArea& area, const DomainTypeRow& row,
                                                      const RegistrySample& s, bool list)
{
    if (area.sharedNamesByTypeId && !row.createdByName()) {
        const DomainRegistration* entry = findDomainRegistration(row.typeId);
        if (entry == nullptr)
            return nullptr;
        return std::unique_ptr<BaseDomain>(list ? entry->createList() : entry->createRecord());
    }
    return std::unique_ptr<BaseDomain>(
        DomainFactory::createDomain(list ? std::string(s.element) + "List" : std::string(s.element)));
}

inline void registryRoundTripSteps(const RegistryArea& area, const RegistrySample& s)
{
    const DomainTypeRow* row = findDomainTypeRow(s.typeId);
    ASSERT_NE(row, nullptr);
    EXPECT_STREQ(row->elementName, s.element);

    // A record of the type.
    std::unique_ptr<BaseDomain> record = makeRegistryRecord(area, *row, s, false);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->getDomainType(), s.typeId);

    // A default record: encode -> decode into a new one -> the same text.
    const std::string defaults = registryEncode(*record);
    std::unique_ptr<BaseDomain> fresh = makeRegistryRecord(area, *row, s, false);
    ASSERT_NE(fresh, nullptr);
    registryDecode(defaults, *fresh, s.element);
    EXPECT_EQ(registryEncode(*fresh), defaults);

    // The sample: decode -> encode gives the hand-written text back.
    registryDecode(s.xml, *record, s.element);
    EXPECT_EQ(registryEncode(*record), s.xml);

    // A list of two under the record's name followed by "List", its items
    // under the record's item tag.
    const std::string listTag = std::string(s.element) + "List";
    std::unique_ptr<BaseDomain> list = makeRegistryRecord(area, *row, s, true);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getDomainType(), BaseDomain::kListTypeId);
    EXPECT_EQ(listElementTypeId(*list), s.typeId);
    const char* itemTag = s.itemTag != nullptr              ? s.itemTag
                          : area.itemsTaggedWithClassName ? row->className
                                                          : s.element;
    const std::string listText = registryListOfTwo(listTag, retaggedElement(s.xml, s.element, itemTag));
    registryDecode(listText, *list, listTag);
    EXPECT_EQ(registryEncode(*list), listText);
}

// One sample's round trip; what it prints (the texts of failed checks
// included) must be the sample's `printed`.
inline void expectRegistryRoundTrip(const RegistryArea& area, const RegistrySample& s)
{
    SCOPED_TRACE(s.element);
    std::string printed;
    {
        Output out;
        registryRoundTripSteps(area, s);
        printed = out.take();
    }
    EXPECT_EQ(printed, s.printed);
}

// Every sample's round trip, one sample per type id.
inline void expectAreaRoundTrips(const RegistryArea& area, const std::vector<RegistrySample>& samples)
{
    std::set<int> covered;
    for (const RegistrySample& s : samples) {
        EXPECT_TRUE(covered.insert(s.typeId).second) << "a second sample of " << s.element;
        expectRegistryRoundTrip(area, s);
    }
    EXPECT_EQ(covered.size(), samples.size());
}
} // namespace rt
