// The mapper lookup by type id and the record encode/decode entry points.

#include "RecordTestSupport.h"
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DomainFactory.h"
#include "DomainRegistry.h"
#include "DomainTypeTable.h"
#include "DomainXmlFactory.h"
#include "DomainXmlNode.h"
#include "IDomainXml.h"
#include "KVRuntimeError.h"
#include "RegistryTestSupport.h"
#include "SafePointer.h"
#include "TraceCapture.h"

namespace {

using Made = std::unique_ptr<BaseDomain>;
using Mapper = std::unique_ptr<IDomainXml>;
using rt::Node;

using rt::print;
const auto parse = rt::element;

// Collects the node's children into a vector and returns their count; the encode test below uses
// it to count the items written for a list.
std::size_t childCount(const Node& node)
{
    std::vector<Node> children;
    node->getChildNodes(children);
    return children.size();
}

// Some other row's type id that is built, for the mappers' type test.
int anotherBuiltTypeId(int typeId)
{
    // Returns the first table row, other than `typeId`, that has a registration, or -1 if no such
    // row exists; the type test gets its wrong-type records from it.
    for (const DomainTypeRow& row : domainTypeRows())
        if (row.typeId != typeId && findDomainRegistration(row.typeId))
            return row.typeId;
    return -1;
}

// For every table row, asks for a mapper twice. A row without a registration yields null and
// leaves one mapperMiss trace line per call. A registered row yields two non-null mappers and no
// trace lines.
TEST(CreateDomainXml, EveryBuiltRowHasAFreshMapperPerCall)
{
    int built = 0;
    for (const DomainTypeRow& row : domainTypeRows()) {
        const DomainRegistration* entry = findDomainRegistration(row.typeId);
        // A capture per row, so `lines` holds only what the two calls below traced.
        TraceCapture trace;
        Mapper first(DomainXmlFactory::createDomainXml(row.typeId));
        Mapper second(DomainXmlFactory::createDomainXml(row.typeId));
        const auto lines = trace.lines();
        if (entry == nullptr) {
            EXPECT_EQ(first, nullptr) << row.typeId;
            EXPECT_EQ(lines, (std::vector<std::string>{mapperMiss(row.typeId), mapperMiss(row.typeId)}));
            continue;
        }
        ++built;
        ASSERT_NE(first, nullptr) << row.typeId;
        ASSERT_NE(second, nullptr);
        // Different addresses show that each call builds its own mapper instead of handing out a
        // shared one.
        EXPECT_NE(first.get(), second.get());
        EXPECT_TRUE(lines.empty()) << row.typeId;
    }
    EXPECT_GE(built, 21);  // the core records are always built
}

// Each mapper writes exactly its own type, as one record or as a list, and
// refuses every other record with false, writing nothing.
TEST(CreateDomainXml, MappersAcceptExactlyTheirOwnType)
{
    for (const DomainTypeRow& row : domainTypeRows()) {
        const DomainRegistration* entry = findDomainRegistration(row.typeId);
        if (entry == nullptr)
            continue;
        Mapper mapper(DomainXmlFactory::createDomainXml(row.typeId));
        ASSERT_NE(mapper, nullptr);
        Made record(entry->createRecord());
        Made list(entry->createList());
        // The record and its empty list are written into separate fresh "Item" nodes. The empty
        // list adds nothing, so its node still prints as a bare "<Item />".
        Node node(new DomainXmlNode("Item"));
        EXPECT_TRUE(mapper->createDomainXmlNode(record.get(), node)) << row.typeId;
        node = Node(new DomainXmlNode("Item"));
        EXPECT_TRUE(mapper->createDomainXmlNode(list.get(), node)) << row.typeId;
        EXPECT_EQ(print(node), "<Item />\n") << row.typeId;

        // A record and a list of another built type must both be refused, and so must reading into
        // that other record. The same node is reused for every refused call.
        const int other = anotherBuiltTypeId(row.typeId);
        Made stranger(findDomainRegistration(other)->createRecord());
        Made strangers(findDomainRegistration(other)->createList());
        node = Node(new DomainXmlNode("Item"));
        EXPECT_FALSE(mapper->createDomainXmlNode(stranger.get(), node)) << row.typeId;
        EXPECT_FALSE(mapper->createDomainXmlNode(strangers.get(), node)) << row.typeId;
        EXPECT_FALSE(mapper->parseDomainXmlNode(node, stranger.get())) << row.typeId;
        // A list whose element type is itself the list type id is not the mapper's own type, so it
        // is refused as well.
        FakeList listOfList(BaseDomain::kListTypeId);
        EXPECT_FALSE(mapper->createDomainXmlNode(&listOfList, node));
        // After four refusals the shared node is still the empty "Item" element, so a refused call
        // leaves the node untouched.
        EXPECT_EQ(print(node), "<Item />\n") << row.typeId;
    }
}

TEST(CreateDomainXml, TypeIdsWithoutMapper)
{
    // 99999 is the type id of a list container (the main-road test reads it from a
    // HostNetworkList), so a list type id has no mapper of its own. The other ids, and the ids
    // outside the table, are expected to trace one miss each.
    std::vector<int> ids = {99999, 1851, 2035, -1, 7, 430, 5342};
    ids.insert(ids.end(), std::begin(kTypeIdsOutsideTable), std::end(kTypeIdsOutsideTable));
    for (int id : ids) {
        TraceCapture trace;
        EXPECT_EQ(Mapper(DomainXmlFactory::createDomainXml(id)), nullptr) << id;
        EXPECT_EQ(trace.lines(), std::vector<std::string>{mapperMiss(id)}) << id;
    }
    TraceCapture trace;
    // Two calls under two different trace filters leave only one miss line in total, so the filter
    // decides which miss messages are recorded.
    setTraceFilter({".\\DomainXmlFactory"});
    EXPECT_EQ(Mapper(DomainXmlFactory::createDomainXml(7)), nullptr);
    setTraceFilter({".\\DomainFactory"});
    EXPECT_EQ(Mapper(DomainXmlFactory::createDomainXml(7)), nullptr);
    EXPECT_EQ(trace.lines(), std::vector<std::string>{mapperMiss(7)});
}

TEST(CreateDomainXml, BaseDomainHasAMapperOfItsOwn)
{
    // Type id 0 gets a mapper for a bare BaseDomain, which writes the element with no attributes
    // and no children.
    Mapper mapper(DomainXmlFactory::createDomainXml(0));
    ASSERT_NE(mapper, nullptr);
    BaseDomain bare;
    Node node(new DomainXmlNode("BaseDomain"));
    EXPECT_TRUE(mapper->createDomainXmlNode(&bare, node));
    EXPECT_EQ(print(node), "<BaseDomain />\n");
}

// --- encoding -------------------------------------------------------------

TEST(EncodeRecord, ListContainerGetsTheGivenTagAndOneChildPerRecord)
{
    Made list(DomainFactory::createDomain("HostNetworkList"));
    ASSERT_NE(list, nullptr);
    std::string tag;
    // The received list holds two HostNetwork children and one unrelated Other child, and the tag
    // argument is filled with the element's own name.
    Node received = parse("<HostNetworkList><HostNetwork /><HostNetwork /><Other /></HostNetworkList>");
    ASSERT_TRUE(DomainXmlFactory::parseDomainXmlNode(received, tag, list.get()));
    EXPECT_EQ(tag, "HostNetworkList");

    Node node;
    ASSERT_TRUE(DomainXmlFactory::createDomainXmlNode("HostNetworkList", list.get(), node));
    ASSERT_FALSE(node.isNull());
    ASSERT_TRUE(node->getName(tag));
    EXPECT_EQ(tag, "HostNetworkList");
    // Three children: the Other element was also read as an item, so items are taken from every
    // child whatever its tag.
    EXPECT_EQ(childCount(node), 3u);
}

TEST(EncodeRecord, EmptyListIsAnEmptyElement)
{
    Made list(DomainFactory::createDomain("BaseDomainList"));
    Node node;
    ASSERT_TRUE(DomainXmlFactory::createDomainXmlNode("BaseDomainList", list.get(), node));
    EXPECT_EQ(print(node), "<BaseDomainList />\n");
}

// `node` starts out sharing the "Before" element (count 2). Encoding points it at a new element,
// and the count falls back to 1, so the old element was released rather than rewritten.
TEST(EncodeRecord, NewElementReplacesWhatTheNodeHeld)
{
    Node before(new DomainXmlNode("Before"));
    Node node = before;
    EXPECT_EQ(before.useCount(), 2);
    Made record(DomainFactory::createDomain("BaseDomain"));
    ASSERT_TRUE(DomainXmlFactory::createDomainXmlNode("Any Tag", record.get(), node));
    EXPECT_NE(node.get(), before.get());
    EXPECT_EQ(before.useCount(), 1);
    std::string tag;
    ASSERT_TRUE(node->getName(tag));
    // The tag is used exactly as given, space included.
    EXPECT_EQ(tag, "Any Tag");
}

// Type 58 has no mapper. Both a record and a list of it are refused with a single miss line, and
// the node keeps the element it held.
TEST(EncodeRecord, RecordWithoutMapperLeavesTheNode)
{
    Node node(new DomainXmlNode("Kept"));
    DomainXmlNode* held = node.get();
    for (bool list : {false, true}) {
        FakeRecord record(58);
        FakeList container(58);
        TraceCapture trace;
        EXPECT_FALSE(DomainXmlFactory::createDomainXmlNode(
            "UserVideoParam", list ? static_cast<BaseDomain*>(&container) : &record, node));
        EXPECT_EQ(trace.lines(), std::vector<std::string>{mapperMiss(58)});
        EXPECT_EQ(node.get(), held);
    }
    TraceCapture trace;
    // A null record is refused without a trace line, whether the node holds an element or is
    // empty, and an empty node stays empty.
    EXPECT_FALSE(DomainXmlFactory::createDomainXmlNode("Kept", nullptr, node));
    Node empty;
    EXPECT_FALSE(DomainXmlFactory::createDomainXmlNode("Kept", nullptr, empty));
    EXPECT_TRUE(trace.lines().empty());
    EXPECT_EQ(node.get(), held);
    EXPECT_TRUE(empty.isNull());
}

// --- decoding -------------------------------------------------------------

TEST(DecodeRecord, MapperIsChosenByTheRecordNotByTheTag)
{
    // The BaseDomain record takes an element named "Whatever". The mapper comes from the record's
    // type, and the element's tag is copied into `name`, replacing the old value.
    Made record(DomainFactory::createDomain("BaseDomain"));
    Node node = parse("<Whatever A=\"1\" />");
    std::string name = "previous";
    EXPECT_TRUE(DomainXmlFactory::parseDomainXmlNode(node, name, record.get()));
    EXPECT_EQ(name, "Whatever");
}

TEST(DecodeRecord, NullRecordIsRefusedBeforeTheNodeIsLookedAt)
{
    TraceCapture trace;
    Node empty;
    std::string name = "kept";
    // With a null record, even an empty node handle neither throws nor changes `name`.
    EXPECT_NO_THROW(EXPECT_FALSE(DomainXmlFactory::parseDomainXmlNode(empty, name, nullptr)));
    Node node = parse("<Result />");
    EXPECT_FALSE(DomainXmlFactory::parseDomainXmlNode(node, name, nullptr));
    EXPECT_EQ(name, "kept");
    EXPECT_TRUE(trace.lines().empty());
}

TEST(DecodeRecord, RecordWithoutMapperIsRefusedAndTheTagNotCopied)
{
    Node node = parse("<UserVideoParam />");
    FakeRecord record(58);
    std::string name = "kept";
    TraceCapture trace;
    // The refusal comes before the tag is copied, which is why `name` keeps "kept".
    EXPECT_FALSE(DomainXmlFactory::parseDomainXmlNode(node, name, &record));
    EXPECT_EQ(name, "kept");
    EXPECT_EQ(trace.lines(), std::vector<std::string>{mapperMiss(58)});
}

TEST(DecodeRecord, EmptyNodeHandleRaisesTheNullUseErrorAndDropsTheMapper)
{
    Made record(DomainFactory::createDomain("Result"));
    ASSERT_NE(record, nullptr);
    const std::size_t live = SafePointerRegistry::instance().liveCount();
    Node empty;
    std::string name = "kept";
    StdoutCapture output;
    // Reading from an empty handle into a real record throws KVRuntimeError after printing the
    // null-use report to standard output.
    EXPECT_THROW(DomainXmlFactory::parseDomainXmlNode(empty, name, record.get()), KVRuntimeError);
    const std::string report = output.take();
    EXPECT_NE(report.find("Use NULL pointer ->"), std::string::npos) << report;
    EXPECT_EQ(name, "kept");
    // The SafePointer live count is back to where it started, so nothing the throwing call
    // registered outlives it.
    EXPECT_EQ(SafePointerRegistry::instance().liveCount(), live);
}

TEST(DecodeRecord, MappersLiveForOneCall)
{
    const std::size_t live = SafePointerRegistry::instance().liveCount();
    Made record(DomainFactory::createDomain("HostNetwork"));
    Made list(DomainFactory::createDomain("HostNetworkList"));
    {
        Node node;
        std::string name;
        ASSERT_TRUE(DomainXmlFactory::createDomainXmlNode("HostNetwork", record.get(), node));
        ASSERT_TRUE(DomainXmlFactory::parseDomainXmlNode(node, name, record.get()));
        ASSERT_TRUE(DomainXmlFactory::createDomainXmlNode("HostNetworkList", list.get(), node));
        ASSERT_TRUE(DomainXmlFactory::parseDomainXmlNode(node, name, list.get()));
        // After four encode and decode calls only the node is still registered, so each call's
        // mapper was already released when the call returned.
        EXPECT_EQ(SafePointerRegistry::instance().liveCount(), live + 1);  // the node alone
    }
    // Once the node goes out of scope, the live count returns to the starting value.
    EXPECT_EQ(SafePointerRegistry::instance().liveCount(), live);
}

}  // namespace
