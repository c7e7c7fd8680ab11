// KVAttributeList: a sequence name and a byte-ordered map of name/value pairs,
// carried inside other records only.

#include <gtest/gtest.h>

#include "DomainFactory.h"
#include "DomainRegistry.h"
#include "DomainXmlFactory.h"
#include "KVAttributeList.h"
#include "RecordTestSupport.h"

using namespace rt;

// Checks how KVAttributeList is written and read: a sequence name attribute plus an
// AttributeSequence child holding one Attribute element per map entry, in the map's byte order.
// Read cases start from a preloaded name and map to show what a read replaces or keeps. Later
// tests check the ordering of names with high bytes, round trips and copies, and that the record
// is registered only for nesting, so neither factory creates it by name or id.
TEST(AttributeList, EdgeCases)
{
    runWriteCases<KVAttributeList>({
        {"entries in byte order: B, a, b",
         [] {
             KVAttributeList r;
             r.setAttributeSequenceName("seq");
             KVAttributeMap m;
             m["b"] = "2";
             m["a"] = "1";
             m["B"] = "0";
             r.setAttributeSequence(m);
             return r;
         },
         "<KVAttributeList AttributeSequenceName=\"seq\">\n"
         "\t<AttributeSequence>\n"
         "\t\t<Attribute AttributeName=\"B\" AttributeValue=\"0\" />\n"
         "\t\t<Attribute AttributeName=\"a\" AttributeValue=\"1\" />\n"
         "\t\t<Attribute AttributeName=\"b\" AttributeValue=\"2\" />\n"
         "\t</AttributeSequence>\n"
         "</KVAttributeList>\n"},
        {"empty name and map", [] { return KVAttributeList(); },
         "<KVAttributeList AttributeSequenceName=\"\">\n\t<AttributeSequence />\n</KVAttributeList>\n"},
    });

    // Preloads the name "before" and a one-entry map, so the cases can tell a kept map from a
    // replaced one.
    const KVAttributeMap held = {{"old", "x"}};
    auto holding = [&held](KVAttributeList& r) {
        r.setAttributeSequenceName("before");
        r.setAttributeSequence(held);
    };
    runReadCases<KVAttributeList>({
        {"first of equal names wins; items without both attributes skipped; any tag", holding,
         "<L AttributeSequenceName=\"n\"><AttributeSequence>"
         "<Attribute AttributeName=\"k\" AttributeValue=\"1\" />"
         "<Attribute AttributeName=\"k\" AttributeValue=\"2\" />"
         "<Attribute AttributeName=\"novalue\" />"
         "<Attribute AttributeValue=\"noname\" />"
         "<Other AttributeName=\"\" AttributeValue=\"e\" />"
         "</AttributeSequence><AttributeSequence><Attribute AttributeName=\"second\" AttributeValue=\"s\" />"
         "</AttributeSequence></L>",
         true,
         [](const KVAttributeList& r) {
             // Only the first AttributeSequence child is read, so "second" is absent. For the
             // duplicate name "k" the first value, 1, is kept. Items missing either attribute are
             // skipped, and the empty name from the element tagged Other is accepted.
             EXPECT_EQ(r.getAttributeSequenceName(), "n");
             EXPECT_EQ(r.getAttributeSequence(), (KVAttributeMap{{"", "e"}, {"k", "1"}}));
         }},
        {"no sequence child keeps the map, a missing name empties the name", holding, "<L />", true,
         [&held](const KVAttributeList& r) {
             // A missing name attribute empties the name, while a missing sequence child leaves
             // the held map untouched.
             EXPECT_EQ(r.getAttributeSequenceName(), "");
             EXPECT_EQ(r.getAttributeSequence(), held);
         }},
        {"an empty sequence child empties the map", holding, "<L><AttributeSequence /></L>", true,
         [](const KVAttributeList& r) { EXPECT_TRUE(r.getAttributeSequence().empty()); }},
    });

    std::vector<KVAttributeList> list;
    Node three = element("<L><KVAttributeList AttributeSequenceName=\"a\" /><KVAttributeList />"
                         "<X AttributeSequenceName=\"c\"><AttributeSequence>"
                         "<Attribute AttributeName=\"n\" AttributeValue=\"v\" /></AttributeSequence></X></L>");
    // parseList takes children of any tag, in order. A child with no attributes still yields an
    // entry, with an empty name.
    EXPECT_TRUE(KVAttributeListXml().parseList(three, list));
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1].getAttributeSequenceName(), "");
    EXPECT_EQ(list[2].getAttributeSequence().at("n"), "v");
}

// Names sort byte by byte as unsigned characters: a prefix first, bytes of
// 0x80 and above after every ASCII letter; the same order on reading back.
TEST(AttributeList, ByteOrderAndCopies)
{
    KVAttributeList r;
    r.setAttributeSequenceName("order");
    r.setAttributeSequence({{"z", "1"}, {"\xC3\xA9t\xC3\xA9", "2"}, {"ab", "3"}, {"a", "4"}, {"A", "5"}});
    std::vector<std::string> names;
    for (const auto& [name, value] : r.getAttributeSequence())
        names.push_back(name);
    // The name starting with byte 0xC3 sorts after "z" because 0xC3 is above every ASCII byte.
    EXPECT_EQ(names, (std::vector<std::string>{"A", "a", "ab", "z", "\xC3\xA9t\xC3\xA9"}));

    const std::string text = written(r);
    // The written text keeps the same order, and reading it back gives an identical map and
    // identical text.
    EXPECT_LT(text.find("\"a\""), text.find("\"ab\""));
    EXPECT_LT(text.find("\"ab\""), text.find("\"z\""));
    KVAttributeList back;
    ASSERT_TRUE(readInto(text, back));
    EXPECT_EQ(back.getAttributeSequence(), r.getAttributeSequence());
    EXPECT_EQ(written(back), text);

    // Copies share nothing and keep their own type id; a self-assignment
    // changes nothing.
    KVAttributeList copy(r);
    // The copy keeps type id 5002, and clearing the copy's map leaves the source with its five
    // entries.
    EXPECT_EQ(copy.getDomainType(), 5002);
    copy.setAttributeSequence({});
    EXPECT_EQ(r.getAttributeSequence().size(), 5u);
    copy = r;
    copy = *&copy;
    EXPECT_EQ(copy.getAttributeSequence(), r.getAttributeSequence());
    // Setting the map from its own getter leaves it unchanged.
    copy.setAttributeSequence(copy.getAttributeSequence());
    EXPECT_EQ(copy.getAttributeSequence(), r.getAttributeSequence());
}

TEST(AttributeList, TravelsOnlyInsideOtherRecords)
{
    // The Device area lists 5002 with the NestedOnly flag. Even so, the lookup by id returns null,
    // and neither factory creates the record by name or id.
    const std::vector<DomainRegistration>* area = domainAreaRegistrations(DomainArea::Device);
    ASSERT_NE(area, nullptr);
    bool listed = false;
    for (const DomainRegistration& entry : *area) {
        if (entry.typeId == 5002) {
            listed = true;
            EXPECT_NE(entry.flags & DomainRegistration::NestedOnly, 0u);
        }
    }
    EXPECT_TRUE(listed);
    EXPECT_EQ(findDomainRegistration(5002), nullptr);
    EXPECT_EQ(DomainFactory::createSingleDomain("KVAttributeList"), nullptr);
    EXPECT_EQ(DomainXmlFactory::createDomainXml(5002), nullptr);
}
