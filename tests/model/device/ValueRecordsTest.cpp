// One-value and query records: KVString, KVBool, KVInterger, the index,
// handle, type and group records, QueryResult and ChannelName.

#include <gtest/gtest.h>

#include "BeginIndex.h"
#include "ChannelName.h"
#include "DomainVectorContainer.h"
#include "EndIndex.h"
#include "GroupId.h"
#include "KVBool.h"
#include "KVInterger.h"
#include "KVString.h"
#include "QueryHandle.h"
#include "QueryInfoType.h"
#include "QueryResult.h"
#include "RecordTestSupport.h"
#include "StartIndex.h"

using namespace rt;

TEST(ValueRecords, EdgeCases)
{
    // The constructor argument becomes the written value, and a default record writes 0.
    runWriteCases<KVInterger>({
        {"built with 7", [] { return KVInterger(7); }, "<KVInterger Value=\"7\" />\n"},
        {"default 0", [] { return KVInterger(); }, "<KVInterger Value=\"0\" />\n"},
    });
    // Empty text is still written as an attribute rather than left out.
    runWriteCases<KVString>({
        {"empty text kept as an empty attribute", [] { return KVString(); }, "<KVString String=\"\" />\n"},
    });
    // The three ints are written in a fixed order, and a negative total is written as is.
    runWriteCases<QueryResult>({
        {"three ints in order",
         [] {
             QueryResult q;
             q.setBeginIndex(1);
             q.setEndIndex(20);
             q.setTotalSize(-3);
             return q;
         },
         "<QueryResult BeginIndex=\"1\" EndIndex=\"20\" TotalSize=\"-3\" />\n"},
    });
    // Both checks use a record built with 7: its domain type must equal this fixed number, and
    // getValue must return the constructor argument.
    EXPECT_EQ(KVInterger(7).getDomainType(), 5035);
    EXPECT_EQ(KVInterger(7).getValue(), 7);

    // A missing Value resets 7 to 0. A value with trailing letters keeps its leading digits, so
    // "12ab" reads as 12 without failing.
    runReadCases<KVInterger>({
        {"no attributes: 0", [](KVInterger& r) { r.setValue(7); }, "<KVInterger />", true,
         [](const KVInterger& r) { EXPECT_EQ(r.getValue(), 0); }},
        {"12 followed by letters reads 12", {}, "<KVInterger Value=\"12ab\" />", true,
         [](const KVInterger& r) { EXPECT_EQ(r.getValue(), 12); }},
    });
    // Only "true", in any letter case, reads as true. "yes" and a missing attribute both reset a
    // held true to false.
    runReadCases<KVBool>({
        {"TRUE in capitals", {}, "<KVBool Bool=\"TRUE\" />", true,
         [](const KVBool& r) { EXPECT_TRUE(r.getBool()); }},
        {"yes is false", [](KVBool& r) { r.setBool(true); }, "<KVBool Bool=\"yes\" />", true,
         [](const KVBool& r) { EXPECT_FALSE(r.getBool()); }},
        {"missing is false", [](KVBool& r) { r.setBool(true); }, "<KVBool />", true,
         [](const KVBool& r) { EXPECT_FALSE(r.getBool()); }},
    });
    // The index records keep their number under "Id". An attribute named after the record is
    // ignored, so the held 4 resets to 0.
    runReadCases<BeginIndex>({
        {"the number is in \"Id\", not in \"BeginIndex\"", [](BeginIndex& r) { r.setId(4); },
         "<BeginIndex BeginIndex=\"5\" />", true, [](const BeginIndex& r) { EXPECT_EQ(r.getId(), 0); }},
    });
    // A missing Id does not leave the old value in place: 9 becomes 0.
    runReadCases<StartIndex>({
        {"a missing Id replaces 9 with 0", [](StartIndex& r) { r.setId(9); }, "<StartIndex />", true,
         [](const StartIndex& r) { EXPECT_EQ(r.getId(), 0); }},
    });
    // QueryInfoType takes its number from "Type". The Id attribute next to it does not change the
    // result.
    runReadCases<QueryInfoType>({
        {"the number is in \"Type\"", {}, "<QueryInfoType Type=\"3\" Id=\"4\" />", true,
         [](const QueryInfoType& r) { EXPECT_EQ(r.getType(), 3); }},
    });
    // Each attribute that is missing resets to 0 on its own: the held 1 and 2 both become 0 while
    // TotalSize reads 57. The read still succeeds.
    runReadCases<QueryResult>({
        {"only TotalSize: each other attribute from 0",
         [](QueryResult& r) {
             r.setBeginIndex(1);
             r.setEndIndex(2);
         },
         "<QueryResult TotalSize=\"57\" />", true,
         [](const QueryResult& r) {
             EXPECT_EQ(r.getBeginIndex(), 0);
             EXPECT_EQ(r.getEndIndex(), 0);
             EXPECT_EQ(r.getTotalSize(), 57);
         }},
        {"BeginIndex present, EndIndex missing", {}, "<QueryResult BeginIndex=\"8\" />", true,
         [](const QueryResult& r) {
             EXPECT_EQ(r.getBeginIndex(), 8);
             EXPECT_EQ(r.getEndIndex(), 0);
         }},
    });
    // GroupId prints a line when Id is missing but still succeeds with 0. EndIndex below stays
    // silent in the same case.
    runReadCases<GroupId>({
        {"a missing Id is printed and reads 0", [](GroupId& r) { r.setId(3); }, "<GroupId />", true,
         [](const GroupId& r) { EXPECT_EQ(r.getId(), 0); }, "getProperty get Id failed \n"},
        {"present: nothing printed", {}, "<GroupId Id=\"6\" />", true,
         [](const GroupId& r) { EXPECT_EQ(r.getId(), 6); }},
    });
    runReadCases<EndIndex>({
        {"silent when missing", [](EndIndex& r) { r.setId(2); }, "<EndIndex />", true,
         [](const EndIndex& r) { EXPECT_EQ(r.getId(), 0); }},
    });
    runReadCases<QueryHandle>({
        {"handle in Id", {}, "<QueryHandle Id=\"-7\" />", true,
         [](const QueryHandle& r) { EXPECT_EQ(r.getId(), -7); }},
    });

    // A group list with an item without "Id": three records, one line printed.
    {
        // The five records held before the read are replaced by one record per item, three in all.
        // The item without Id becomes 0, and reading goes on to the third item.
        DomainVectorContainer<GroupId> groups;
        groups.domainList().resize(5);
        std::string printed;
        bool ok = virtualReadPrinted<GroupId>(
            "<GroupIdList><GroupId Id=\"1\" /><GroupId /><GroupId Id=\"3\" /></GroupIdList>", groups, printed);
        EXPECT_TRUE(ok);
        EXPECT_EQ(printed, "getProperty get Id failed \n");
        ASSERT_EQ(groups.domainList().size(), 3u);
        EXPECT_EQ(groups.domainList()[1].getId(), 0);
        EXPECT_EQ(groups.domainList()[2].getId(), 3);
    }

    // List items are read whatever their tag.
    {
        // Items are read in document order whatever their tag, so "Other" is read like
        // "ChannelName".
        DomainVectorContainer<ChannelName> names;
        ASSERT_TRUE(virtualRead<ChannelName>(
            "<ChannelNameList><Other ChannelName=\"door\" /><ChannelName ChannelName=\"gate\" /></ChannelNameList>",
            names));
        ASSERT_EQ(names.domainList().size(), 2u);
        EXPECT_EQ(names.domainList()[0].getChannelName(), "door");
        EXPECT_EQ(names.domainList()[1].getChannelName(), "gate");

        // An empty list element empties a container that held one value.
        DomainVectorContainer<KVInterger> values;
        values.domainList().push_back(KVInterger(1));
        ASSERT_TRUE(virtualRead<KVInterger>("<KVIntergerList />", values));
        EXPECT_TRUE(values.domainList().empty());
    }

    // The type test: a record or list of another type is refused, the node
    // left as it was.
    {
        // The type test refuses a record or list of another type in both directions. A refused
        // write leaves the node as an empty KVString element.
        Node node = newNode("KVString");
        EXPECT_FALSE(virtualWrite<KVString>(KVBool(), node));
        EXPECT_FALSE(virtualWrite<KVString>(DomainVectorContainer<KVBool>(), node));
        EXPECT_EQ(print(node), "<KVString />\n");
        KVBool b;
        EXPECT_FALSE(virtualRead<KVString>("<KVString String=\"x\" />", b));
    }
}
