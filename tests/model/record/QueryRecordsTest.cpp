// QueryInfo, the shared query criteria, and PartionalDevice, the partition
// record nested in storage device records.

#include <gtest/gtest.h>

#include <memory>

#include "DomainFactory.h"
#include "DomainVectorContainer.h"
#include "DomainXmlFactory.h"
#include "PartionalDevice.h"
#include "QueryInfo.h"
#include "RecordDomains.h"
#include "RecordTestSupport.h"

using namespace rt;

namespace {
// Builds a time on one fixed day, so the cases differ only in hour, minute and second. The
// expected text below spells out the date fields that are set here.
TimeStruct day(int hour, int minute, int second)
{
    TimeStruct t;
    t.setYear(2014);
    t.setMonth(3);
    t.setDay(1);
    t.setHour(static_cast<uint16_t>(hour));
    t.setMinute(static_cast<uint16_t>(minute));
    t.setSecond(static_cast<uint16_t>(second));
    return t;
}

// A record whose domain type, 1119, differs from the 1111 that QueryInfo reports, so the QueryInfo
// mapper can be shown to refuse it.
struct OtherRecord : BaseDomain
{
    OtherRecord() : BaseDomain(1119) {}
};
} // namespace

TEST(QueryInfo, EdgeCases)
{
    // The expected text shows RecordMode written first, every number written even when 0, and the
    // two times written as child elements that carry all ten time attributes.
    runWriteCases<QueryInfo>({
        {"attributes in the start tag, then BeginTime and EndTime",
         [] {
             QueryInfo q;
             q.setDeviceId("1");
             q.setChannelId(2);
             q.setSelectMode(1);
             q.setBeginTime(day(0, 0, 0));
             q.setEndTime(day(23, 59, 59));
             return q;
         },
         "<QueryInfo RecordMode=\"0\" DeviceId=\"1\" ChannelId=\"2\" SelectMode=\"1\" MajorType=\"0\" MinorType=\"0\" "
         "Precision=\"0\" RecordSegmentInterval=\"0\">\n"
         "\t<BeginTime TimeZone=\"0\" DaylightSavingTime=\"0\" Year=\"2014\" Month=\"3\" Day=\"1\" DayOfWeek=\"0\" "
         "Hour=\"0\" Minute=\"0\" Second=\"0\" Milliseconds=\"0\" />\n"
         "\t<EndTime TimeZone=\"0\" DaylightSavingTime=\"0\" Year=\"2014\" Month=\"3\" Day=\"1\" DayOfWeek=\"0\" "
         "Hour=\"23\" Minute=\"59\" Second=\"59\" Milliseconds=\"0\" />\n"
         "</QueryInfo>\n"},
    });

    // Preset values for the read cases: BeginTime at hour 8 and ChannelId 4. A case that uses them
    // can tell a field the reader leaves alone from one it resets. BeginTime stays at hour 8 when
    // there is no child, while ChannelId drops to 0 when its attribute is missing or unreadable.
    const auto holds = [](QueryInfo& q) {
        q.setBeginTime(day(8, 0, 0));
        q.setChannelId(4);
    };
    // The number cases show that the parse takes an optional sign and leading digits and stops at
    // the first other character. "12ab" gives 12 and "-3" gives -3, while "ab12" gives 0 even over
    // the preset 4.
    runReadCases<QueryInfo>({
        {"no BeginTime keeps it, a missing ChannelId reads 0", holds, "<QueryInfo DeviceId=\"x\" />", true,
         [](const QueryInfo& q) {
             EXPECT_EQ(q.getBeginTime().getHour(), 8);
             EXPECT_EQ(q.getChannelId(), 0);
             EXPECT_EQ(q.getDeviceId(), "x");
         }},
        {"of two BeginTime children only the first is read", {},
         "<QueryInfo><BeginTime Hour=\"1\" /><BeginTime Hour=\"2\" /></QueryInfo>", true,
         [](const QueryInfo& q) { EXPECT_EQ(q.getBeginTime().getHour(), 1); }},
        {"digits followed by letters", {}, "<QueryInfo ChannelId=\"12ab\" />", true,
         [](const QueryInfo& q) { EXPECT_EQ(q.getChannelId(), 12); }},
        {"text that begins with no digit", holds, "<QueryInfo ChannelId=\"ab12\" />", true,
         [](const QueryInfo& q) { EXPECT_EQ(q.getChannelId(), 0); }},
        {"a sign", {}, "<QueryInfo ChannelId=\"-3\" />", true,
         [](const QueryInfo& q) { EXPECT_EQ(q.getChannelId(), -3); }},
    });

    // A list's children are items whatever their tags.
    DomainVectorContainer<QueryInfo> list;
    // The EndTime child inside the list is read as a QueryInfo like the others, so its ChannelId 2
    // lands at index 1 and the list holds three items.
    ASSERT_TRUE(virtualRead<QueryInfo>(
        "<QueryInfoList><QueryInfo ChannelId=\"1\" /><EndTime ChannelId=\"2\" Year=\"9\" />"
        "<QueryInfo ChannelId=\"3\" /></QueryInfoList>",
        list));
    ASSERT_EQ(list.domainList().size(), 3u);
    EXPECT_EQ(list.domainList()[1].getChannelId(), 2);
    // Reading an empty list into the same container leaves it empty, so a read replaces the
    // earlier items instead of appending to them.
    ASSERT_TRUE(virtualRead<QueryInfo>("<QueryInfoList />", list));
    EXPECT_TRUE(list.domainList().empty());

    OtherRecord other;
    Node node = newNode("QueryInfo");
    // Writing a record of another domain type returns false and adds no attributes or children to
    // the node.
    EXPECT_FALSE(virtualWrite<QueryInfo>(other, node));
    EXPECT_EQ(print(node), "<QueryInfo />\n");

    std::vector<QueryInfo> none;
    // An empty vector writes nothing into a node made by newNode and still reports success. A
    // default-constructed Node is refused even though there is nothing to write.
    EXPECT_TRUE(QueryInfoXml().createDomainXmlNode(none, node));
    EXPECT_EQ(print(node), "<QueryInfo />\n");
    Node empty;
    EXPECT_FALSE(QueryInfoXml().createDomainXmlNode(none, empty));

    // Written and read back into a fresh record: the same ten fields.
    QueryInfo q;
    // Every field gets a non-zero value, so a field dropped on either the write or the read would
    // change the text that is written back.
    q.setRecordMode(1);
    q.setDeviceId("cam");
    q.setChannelId(2);
    q.setSelectMode(3);
    q.setBeginTime(day(1, 2, 3));
    q.setEndTime(day(4, 5, 6));
    q.setMajorType(7);
    q.setMinorType(8);
    q.setPrecision(9);
    q.setRecordSegmentInterval(10);
    const std::string text = written(q);
    QueryInfo back;
    ASSERT_TRUE(readInto(text, back));
    // Comparing the rewritten text checks all ten fields at once. The two getters then spot-check
    // a number attribute and a field inside a nested time.
    EXPECT_EQ(written(back), text);
    EXPECT_EQ(back.getRecordSegmentInterval(), 10);
    EXPECT_EQ(back.getEndTime().getMinute(), 5);
}

TEST(PartionalDevice, EdgeCases)
{
    runWriteCases<PartionalDevice>({
        {"six attributes in order",
         [] {
             // Only the name, root path and disk status are set. The expected text still writes
             // the other three numbers as 0, between RootPath and DiskStatus.
             PartionalDevice p;
             p.setPartionalDeviceName("sdb1");
             p.setRootPath("/mnt/usb");
             p.setDiskStatus(2);
             return p;
         },
         "<PartionalDevice PartionalDeviceName=\"sdb1\" RootPath=\"/mnt/usb\" BackupDeviceFormat=\"0\" "
         "TotalSpace=\"0\" UsedSpace=\"0\" DiskStatus=\"2\" />\n"},
    });
    runReadCases<PartionalDevice>({
        {"no attributes: empty names, zero numbers",
         [](PartionalDevice& p) {
             // The read clears these preset values, so a missing string attribute reads as empty
             // and a missing number as 0 instead of keeping what was there.
             p.setRootPath("/x");
             p.setUsedSpace(5);
         },
         "<PartionalDevice />", true,
         [](const PartionalDevice& p) {
             EXPECT_EQ(p.getPartionalDeviceName(), "");
             EXPECT_EQ(p.getRootPath(), "");
             EXPECT_EQ(p.getUsedSpace(), 0);
         }},
    });
}

TEST(RecordArea, Registration)
{
    std::vector<DomainRegistration> entries;
    registerRecordDomains(entries);
    // The record area registers 73 entries, so adding or removing a record type changes this
    // count.
    ASSERT_EQ(entries.size(), 73u);

    // Lookup by tag name builds a record that reports domain type 1111, and that same number finds
    // its XML mapper.
    std::unique_ptr<BaseDomain> query(DomainFactory::createDomain("QueryInfo"));
    ASSERT_NE(query, nullptr);
    EXPECT_EQ(query->getDomainType(), 1111);
    // The list tag is registered on its own, apart from the item tag.
    std::unique_ptr<BaseDomain> queries(DomainFactory::createDomain("QueryInfoList"));
    ASSERT_NE(queries, nullptr);
    std::unique_ptr<IDomainXml> mapper(DomainXmlFactory::createDomainXml(1111));
    EXPECT_NE(mapper, nullptr);

    // The partition exists only inside the records that hold it.
    EXPECT_EQ(DomainFactory::createDomain("PartionalDevice"), nullptr);
    EXPECT_EQ(DomainFactory::createDomain("PartionalDeviceList"), nullptr);
    // Neither a mapper nor a name is registered under 5003.
    EXPECT_EQ(DomainXmlFactory::createDomainXml(5003), nullptr);
    std::string name;
    EXPECT_FALSE(getDomainName(5003, name));
}
