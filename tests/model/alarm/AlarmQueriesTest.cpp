// Alarm logs and alarm record queries (AlarmLogQueryParam, AlarmLogRecordSet,
// AlarmInfoExQueryParam, AlarmInfoRecordSet) and alarm information queries
// (AlarmInfo, AlarmQueryInfo, AlarmQueryResult).

#include <gtest/gtest.h>

#include <memory>

#include "AlarmInfo.h"
#include "AlarmInfoExQueryParam.h"
#include "AlarmInfoRecordSet.h"
#include "AlarmLogQueryParam.h"
#include "AlarmLogRecordSet.h"
#include "AlarmQueryInfo.h"
#include "AlarmQueryResult.h"
#include "DomainContainer.h"
#include "DomainFactory.h"
#include "RecordTestSupport.h"

using namespace rt;

namespace {
// Sets only the year and the hour. A time kept from the seed still shows hour 12, while a time
// reread from the input drops to hour 0 unless the input sets it.
TimeStruct at(uint16_t year)
{
    TimeStruct t;
    t.setYear(year);
    t.setHour(12);
    return t;
}
} // namespace

TEST(AlarmLogs, EdgeCases)
{
    // AlarmInfoExQueryParam holds each time twice, as an int attribute and as a time-struct child.
    // The write shows that the two forms are independent fields.
    runWriteCases<AlarmInfoExQueryParam>({
        {"int times beside their time children", [] {
             AlarmInfoExQueryParam r;
             // The begin time -5 is written signed. AlarmEndTime stays "0" even though the end
             // struct holds 2020 at hour 12, so setting one form of a time never fills in the
             // other.
             r.setAlarmBeginTime(-5);
             r.setAlarmEndTimeStruct(at(2020));
             return r;
         },
         "<AlarmInfoExQueryParam DeviceId=\"\" DeviceIP=\"\" SourceId=\"0\" SelectMode=\"0\" SourceName=\"\" "
         "MajorType=\"0\" MinorType=\"0\" AlarmBeginTime=\"-5\" AlarmEndTime=\"0\">\n"
         "\t<AlarmBeginTimeStruct TimeZone=\"0\" DaylightSavingTime=\"0\" Year=\"0\" Month=\"0\" Day=\"0\" "
         "DayOfWeek=\"0\" Hour=\"0\" Minute=\"0\" Second=\"0\" Milliseconds=\"0\" />\n"
         "\t<AlarmEndTimeStruct TimeZone=\"0\" DaylightSavingTime=\"0\" Year=\"2020\" Month=\"0\" Day=\"0\" "
         "DayOfWeek=\"0\" Hour=\"12\" Minute=\"0\" Second=\"0\" Milliseconds=\"0\" />\n"
         "</AlarmInfoExQueryParam>\n"},
    });

    // Seeds both times and the device IP, so each case can show which of them survive a read.
    const auto timed = [](AlarmInfoRecordSet& r) {
        r.setAlarmBeginTime(at(2001));
        r.setAlarmEndTime(at(2002));
        r.setDeviceIP("10.0.0.1");
    };
    runReadCases<AlarmInfoRecordSet>({
        {"no attributes: empty and zero, the times kept", timed, "<R />", true,
         [](const AlarmInfoRecordSet& r) {
             // A missing attribute resets the string and int fields to empty and 0, while missing
             // time children keep the seeded years 2001 and 2002.
             EXPECT_EQ(r.getDeviceIP(), "");
             EXPECT_EQ(r.getSourceId(), 0);
             EXPECT_EQ(r.getAlarmBeginTime().getYear(), 2001);
             EXPECT_EQ(r.getAlarmEndTime().getYear(), 2002);
         }},
        {"only the end child: only the end time; \"DeviceIp\" is not read", timed,
         "<R DeviceIp=\"10.0.0.9\"><AlarmEndTime Year=\"2030\" /></R>", true,
         [](const AlarmInfoRecordSet& r) {
             // The input spells the attribute DeviceIp, but this record reads DeviceIP. The names
             // differ only in letter case and are not matched, so the IP is reset to empty.
             EXPECT_EQ(r.getDeviceIP(), "");
             EXPECT_EQ(r.getAlarmBeginTime().getYear(), 2001);
             EXPECT_EQ(r.getAlarmEndTime().getYear(), 2030);
             // The end time is replaced as a whole, not merged. The child sets only Year, so the
             // hour drops from the seeded 12 to 0.
             EXPECT_EQ(r.getAlarmEndTime().getHour(), 0);
         }},
        {"an empty time child is an all-zero time", timed, "<R><AlarmBeginTime /></R>", true,
         [](const AlarmInfoRecordSet& r) {
             // A time child with no attributes is not skipped. It reads as a time whose every
             // field is zero, which overwrites the seeded 2001 and hour 12.
             EXPECT_EQ(r.getAlarmBeginTime().getYear(), 0);
             EXPECT_EQ(r.getAlarmBeginTime().getHour(), 0);
         }},
    });
    runReadCases<AlarmInfoExQueryParam>({
        {"the int time without its child: the time record kept",
         [](AlarmInfoExQueryParam& r) { r.setAlarmBeginTimeStruct(at(1999)); }, "<Q AlarmBeginTime=\"7\" />", true,
         [](const AlarmInfoExQueryParam& r) {
             // The int attribute is read, but without an AlarmBeginTimeStruct child the seeded
             // 1999 struct is kept. This again shows the two time forms are separate.
             EXPECT_EQ(r.getAlarmBeginTime(), 7);
             EXPECT_EQ(r.getAlarmBeginTimeStruct().getYear(), 1999);
         }},
    });
    runReadCases<AlarmLogRecordSet>({
        {"the two sources are independent; \"DeviceIP\" is not read", nullptr,
         "<R AlarmSourceId=\"7\" DeviceIP=\"1.2.3.4\" AlarmCode=\"-5\" />", true,
         [](const AlarmLogRecordSet& r) {
             // AlarmSourceId (an int) and AlarmSrcId (a text) are separate fields, so setting one
             // leaves the other empty. This record reads DeviceIp, so the input's DeviceIP
             // spelling is ignored.
             EXPECT_EQ(r.getAlarmSourceId(), 7);
             EXPECT_EQ(r.getAlarmSrcId(), "");
             EXPECT_EQ(r.getDeviceIp(), "");
             EXPECT_EQ(r.getAlarmCode(), -5);
             // written(r) renders the record back to text, confirming that the negative AlarmCode
             // read from the input is written unchanged.
             EXPECT_NE(written(r).find("AlarmCode=\"-5\""), std::string::npos);
         }},
    });
    // SourceId is a text in AlarmLogQueryParam, so a non-numeric value such as "cam-2" is kept as
    // given rather than read as 0.
    runReadCases<AlarmLogQueryParam>({
        {"the source is a text", nullptr, "<Q SourceId=\"cam-2\" />", true,
         [](const AlarmLogQueryParam& r) { EXPECT_EQ(r.getSourceId(), "cam-2"); }},
    });

    // A query parameter used with the AlarmLogRecordSet type: both directions must refuse it and
    // leave the node and the record untouched.
    AlarmLogQueryParam query;
    Node refused = newNode("X");
    EXPECT_FALSE(virtualWrite<AlarmLogRecordSet>(query, refused));
    EXPECT_FALSE(virtualRead<AlarmLogRecordSet>("<X DeviceId=\"d\" />", query));
    // Even though the write failed, the node must not have been partly filled, so it still prints
    // as an empty element.
    EXPECT_EQ(print(refused), "<X />\n");
    // The read failed before any attribute was taken, so the DeviceId in the input never reaches
    // the record.
    EXPECT_EQ(query.getDeviceId(), "");
}

TEST(AlarmQueries, EdgeCases)
{
    // With no results, the AlarmInfoList child is still written, self-closed.
    runWriteCases<AlarmQueryResult>({
        {"no items: an empty list child", [] { return AlarmQueryResult(); },
         "<AlarmQueryResult>\n\t<AlarmInfoList />\n</AlarmQueryResult>\n"},
    });
    runWriteCases<AlarmQueryInfo>({
        {"the search condition as the child, the alarm attributes on the element",
         [] {
             // The alarm fields are written as attributes on AlarmQueryInfo. The nested QueryInfo,
             // with its own DeviceId "inner", becomes a child, and its two unset times are written
             // in full as all-zero BeginTime and EndTime elements.
             AlarmQueryInfo r;
             r.setSourceId("s1");
             QueryInfo q;
             q.setDeviceId("inner");
             r.setQueryInfo(q);
             return r;
         },
         "<AlarmQueryInfo DeviceId=\"\" DeviceIP=\"\" SourceId=\"s1\" SourceName=\"\" MajorType=\"0\" "
         "MinorType=\"0\">\n"
         "\t<QueryInfo RecordMode=\"0\" DeviceId=\"inner\" ChannelId=\"0\" SelectMode=\"0\" MajorType=\"0\" "
         "MinorType=\"0\" Precision=\"0\" RecordSegmentInterval=\"0\">\n"
         "\t\t<BeginTime TimeZone=\"0\" DaylightSavingTime=\"0\" Year=\"0\" Month=\"0\" Day=\"0\" DayOfWeek=\"0\" "
         "Hour=\"0\" Minute=\"0\" Second=\"0\" Milliseconds=\"0\" />\n"
         "\t\t<EndTime TimeZone=\"0\" DaylightSavingTime=\"0\" Year=\"0\" Month=\"0\" Day=\"0\" DayOfWeek=\"0\" "
         "Hour=\"0\" Minute=\"0\" Second=\"0\" Milliseconds=\"0\" />\n"
         "\t</QueryInfo>\n</AlarmQueryInfo>\n"},
    });

    // Seeds three default records, so each case shows the list being replaced or emptied.
    const auto threeItems = [](AlarmQueryResult& r) { r.setAlarmInfoList(std::vector<AlarmInfoRecordSet>(3)); };
    runReadCases<AlarmQueryResult>({
        {"an empty list", threeItems, "<R><AlarmInfoList /></R>", true,
         [](const AlarmQueryResult& r) { EXPECT_TRUE(r.getAlarmInfoList().empty()); }},
        {"no list child empties it", threeItems, "<R />", true,
         [](const AlarmQueryResult& r) { EXPECT_TRUE(r.getAlarmInfoList().empty()); }},
        {"an AlarmInfo item is read as a stored record; only the first list counts", nullptr,
         "<R><AlarmInfoList><AlarmInfo DeviceId=\"d\" DeviceIp=\"1.1.1.1\" DeviceType=\"2\" SourceType=\"3\" "
         "SourceId=\"4\" MajorType=\"5\" MinorType=\"6\" Description=\"txt\"><StructAlarmTime Year=\"2020\" />"
         "</AlarmInfo></AlarmInfoList><AlarmInfoList><A /><B /></AlarmInfoList></R>",
         true,
         [](const AlarmQueryResult& r) {
             // Only the first AlarmInfoList is read, so the A and B items of the second list are
             // ignored and the size is 1.
             ASSERT_EQ(r.getAlarmInfoList().size(), 1u);
             const AlarmInfoRecordSet& item = r.getAlarmInfoList()[0];
             EXPECT_EQ(item.getDeviceId(), "d");
             // The item uses AlarmInfo's DeviceIp spelling, but the stored record reads DeviceIP,
             // so the IP stays empty while the other matching attributes are taken.
             EXPECT_EQ(item.getDeviceIP(), "");
             EXPECT_EQ(item.getDeviceType(), 2);
             EXPECT_EQ(item.getSourceType(), 3);
             EXPECT_EQ(item.getSourceId(), 4);
             EXPECT_EQ(item.getMinorType(), 6);
             EXPECT_EQ(item.getDescription(), "txt");
             // StructAlarmTime is AlarmInfo's time child. The stored record reads its times from
             // AlarmBeginTime, so the year 2020 is not picked up and stays 0.
             EXPECT_EQ(item.getAlarmBeginTime().getYear(), 0);
         }},
    });
    runReadCases<AlarmQueryInfo>({
        {"no QueryInfo child keeps the condition; the attributes are read",
         [](AlarmQueryInfo& r) {
             QueryInfo q;
             q.setChannelId(3);
             r.setQueryInfo(q);
         },
         "<Q DeviceIP=\"10.0.0.2\" SourceId=\"x\" MajorType=\"1\" />", true,
         [](const AlarmQueryInfo& r) {
             // With no QueryInfo child in the input, the seeded condition (channel 3) survives,
             // while the alarm attributes on the element are still read.
             EXPECT_EQ(r.getQueryInfo().getChannelId(), 3);
             EXPECT_EQ(r.getDeviceIP(), "10.0.0.2");
             EXPECT_EQ(r.getSourceId(), "x");
             EXPECT_EQ(r.getMajorType(), 1);
         }},
    });
    runReadCases<AlarmInfo>({
        {"no StructAlarmTime keeps the time; AlarmTime read (0 when missing)",
         [](AlarmInfo& r) {
             r.setStructAlarmTime(at(2010));
             r.setAlarmTime(77);
         },
         "<I DeviceIp=\"1.2.3.4\" />", true,
         [](const AlarmInfo& r) {
             // The missing StructAlarmTime child keeps the seeded 2010. The missing AlarmTime
             // attribute, by contrast, resets the seeded 77 to 0.
             EXPECT_EQ(r.getStructAlarmTime().getYear(), 2010);
             EXPECT_EQ(r.getAlarmTime(), 0);
             // AlarmInfo itself reads the DeviceIp spelling, unlike AlarmInfoRecordSet.
             EXPECT_EQ(r.getDeviceIp(), "1.2.3.4");
         }},
    });

    // At the top of a body "AlarmInfoList" is a list of AlarmInfo.
    std::unique_ptr<BaseDomain> list(DomainFactory::createDomain("AlarmInfoList"));
    ASSERT_NE(list, nullptr);
    // 406 is the type id that the registry samples give to AlarmInfo, so a top-level AlarmInfoList
    // holds AlarmInfo records and not stored records.
    EXPECT_EQ(static_cast<DomainContainer&>(*list).getElementDomainType(), 406);

    AlarmInfoRecordSet stored;
    Node refused = newNode("X");
    // A stored record is not an AlarmInfo, so both the write and the read are refused. The checks
    // below confirm that neither the node nor the record was changed.
    EXPECT_FALSE(virtualWrite<AlarmInfo>(stored, refused));
    EXPECT_FALSE(virtualRead<AlarmInfo>("<X DeviceId=\"d\" />", stored));
    EXPECT_EQ(print(refused), "<X />\n");
    EXPECT_EQ(stored.getDeviceId(), "");
}
