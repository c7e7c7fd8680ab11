// Logs and log queries: LogInfo, LogQueryResult, LogQueryInfo,
// LogRequestParam and the strict OperateLogInfo.

#include <gtest/gtest.h>

#include "DomainVectorContainer.h"
#include "LogInfo.h"
#include "LogQueryInfo.h"
#include "LogQueryResult.h"
#include "LogRequestParam.h"
#include "OperateLogInfo.h"
#include "RecordTestSupport.h"

using namespace rt;

namespace {
// Checks how log records and log queries are written and read, including the strict reading of
// OperateLogInfo and how containers of these records behave. at() builds a TimeStruct with only
// year and hour set. kZeroTimeAttributes holds the ten attributes of a default TimeStruct, so
// expected outputs are spliced together by string concatenation. Read cases seed old values to
// show which child elements keep, replace or reset nested times and criteria. OperateLogInfo cases
// also compare the printed failure message.
TimeStruct at(int year, int hour)
{
    TimeStruct t;
    t.setYear(static_cast<uint16_t>(year));
    t.setHour(static_cast<uint16_t>(hour));
    return t;
}

// The attribute order must match the order in which a TimeStruct writes them. Changing it breaks
// every expected string below that splices this in.
constexpr const char* kZeroTimeAttributes =
    "TimeZone=\"0\" DaylightSavingTime=\"0\" Year=\"0\" Month=\"0\" Day=\"0\" DayOfWeek=\"0\" Hour=\"0\" "
    "Minute=\"0\" Second=\"0\" Milliseconds=\"0\"";
} // namespace

TEST(LogRecords, EdgeCases)
{
    // An empty LogInfoList is still written, as a self-closing element.
    runWriteCases<LogQueryResult>({
        {"an empty list is still written", [] { return LogQueryResult(); },
         "<LogQueryResult>\n\t<LogInfoList />\n</LogQueryResult>\n"},
    });
    // Unset text attributes are written as empty strings, and the default time appears as a
    // LogTime child after all attributes.
    runWriteCases<LogInfo>({
        {"attributes, with the time as the child LogTime",
         [] {
             LogInfo l;
             l.setDeviceId("d1");
             l.setCameraId(2);
             l.setMajorType(3);
             l.setLogData("boot");
             return l;
         },
         std::string("<LogInfo DeviceId=\"d1\" DeviceIp=\"\" CameraId=\"2\" UserName=\"\" MajorType=\"3\" "
                     "MinorType=\"0\" LogData=\"boot\" OldParamInfo=\"\" NewParamInfo=\"\">\n"
                     "\t<LogTime ") +
             kZeroTimeAttributes + " />\n</LogInfo>\n"},
    });
    // The QueryInfo child, with its BeginTime and EndTime, follows the record's own attributes.
    // Its ChannelId 2 is separate from the outer ChannelId 5.
    runWriteCases<LogQueryInfo>({
        {"the query criteria first, with their two times",
         [] {
             LogQueryInfo q;
             QueryInfo criteria;
             criteria.setDeviceId("1");
             criteria.setChannelId(2);
             q.setQueryInfo(criteria);
             q.setChannelId(5);
             q.setUserName("admin");
             return q;
         },
         std::string("<LogQueryInfo ChannelId=\"5\" UserName=\"admin\" SelectMode=\"0\" MajorType=\"0\" "
                     "MinorType=\"0\">\n"
                     "\t<QueryInfo RecordMode=\"0\" DeviceId=\"1\" ChannelId=\"2\" SelectMode=\"0\" MajorType=\"0\" "
                     "MinorType=\"0\" Precision=\"0\" RecordSegmentInterval=\"0\">\n"
                     "\t\t<BeginTime ") +
             kZeroTimeAttributes + " />\n\t\t<EndTime " + kZeroTimeAttributes +
             " />\n\t</QueryInfo>\n</LogQueryInfo>\n"},
    });
    // All seven attributes come first, then StartTime before EndTime.
    runWriteCases<LogRequestParam>({
        {"attributes, then StartTime and EndTime", [] { return LogRequestParam(); },
         std::string("<LogRequestParam DeviceId=\"\" DeviceIp=\"\" CameraId=\"0\" UserName=\"\" SelectMode=\"0\" "
                     "MajorType=\"0\" MinorType=\"0\">\n\t<StartTime ") +
             kZeroTimeAttributes + " />\n\t<EndTime " + kZeroTimeAttributes + " />\n</LogRequestParam>\n"},
    });
    runWriteCases<OperateLogInfo>({
        {"two attributes",
         [] {
             OperateLogInfo o;
             o.setOperateType(4);
             o.setOperateInfo("reboot");
             return o;
         },
         "<OperateLogInfo OperateType=\"4\" OperateInfo=\"reboot\" />\n"},
    });

    runReadCases<LogQueryResult>({
        {"no list child: empty, true", [](LogQueryResult& r) { r.setLogInfoList({LogInfo()}); },
         "<LogQueryResult />", true, [](const LogQueryResult& r) { EXPECT_TRUE(r.getLogInfoList().empty()); }},
        {"entries of any tag", {},
         "<LogQueryResult><LogInfoList><LogInfo UserName=\"a\" /><Entry UserName=\"b\" /></LogInfoList>"
         "</LogQueryResult>",
         true,
         [](const LogQueryResult& r) {
             // A missing LogInfoList empties the seeded entry and still returns true. Entries are
             // read whatever their tag, so Entry counts as the second one.
             ASSERT_EQ(r.getLogInfoList().size(), 2u);
             EXPECT_EQ(r.getLogInfoList()[1].getUserName(), "b");
         }},
    });
    runReadCases<LogInfo>({
        {"no LogTime keeps the time", [](LogInfo& l) { l.setLogTime(at(2020, 5)); },
         "<LogInfo CameraId=\"3\" />", true,
         [](const LogInfo& l) {
             // Without a LogTime child, the seeded time (year 2020, hour 5) survives while
             // CameraId is read.
             EXPECT_EQ(l.getCameraId(), 3);
             EXPECT_EQ(l.getLogTime().getYear(), 2020);
             EXPECT_EQ(l.getLogTime().getHour(), 5);
         }},
        {"a LogTime child replaces the whole time", [](LogInfo& l) { l.setLogTime(at(2020, 5)); },
         "<LogInfo><LogTime Year=\"2021\" /></LogInfo>", true,
         [](const LogInfo& l) {
             // A LogTime child replaces the whole time. Only Year comes from the XML, and the
             // seeded hour 5 resets to 0. 352 is the id the registry samples give TimeStruct.
             EXPECT_EQ(l.getLogTime().getYear(), 2021);
             EXPECT_EQ(l.getLogTime().getHour(), 0);
             EXPECT_EQ(l.getLogTime().getDomainType(), 352);
         }},
    });
    runReadCases<LogRequestParam>({
        {"only EndTime: EndTime replaced, StartTime kept",
         [](LogRequestParam& p) {
             p.setStartTime(at(2019, 1));
             p.setEndTime(at(2019, 2));
         },
         "<LogRequestParam UserName=\"u\"><EndTime Year=\"2022\" Hour=\"23\" /></LogRequestParam>", true,
         [](const LogRequestParam& p) {
             // Each time child is handled on its own. EndTime becomes 2022 and 23, while the
             // absent StartTime keeps 2019 and 1.
             EXPECT_EQ(p.getUserName(), "u");
             EXPECT_EQ(p.getStartTime().getYear(), 2019);
             EXPECT_EQ(p.getStartTime().getHour(), 1);
             EXPECT_EQ(p.getEndTime().getYear(), 2022);
             EXPECT_EQ(p.getEndTime().getHour(), 23);
         }},
    });
    runReadCases<LogQueryInfo>({
        {"no QueryInfo child keeps the criteria, the attributes are read",
         [](LogQueryInfo& q) {
             QueryInfo criteria;
             criteria.setChannelId(7);
             q.setQueryInfo(criteria);
             q.setUserName("old");
         },
         "<LogQueryInfo ChannelId=\"1\" SelectMode=\"2\" MajorType=\"3\" MinorType=\"4\" />", true,
         [](const LogQueryInfo& q) {
             // An absent QueryInfo keeps the seeded criteria (ChannelId 7), but the absent
             // UserName attribute resets "old" to empty. Attributes and child elements therefore
             // follow different rules.
             EXPECT_EQ(q.getQueryInfo().getChannelId(), 7);
             EXPECT_EQ(q.getChannelId(), 1);
             EXPECT_EQ(q.getUserName(), "");
             EXPECT_EQ(q.getSelectMode(), 2);
             EXPECT_EQ(q.getMajorType(), 3);
             EXPECT_EQ(q.getMinorType(), 4);
         }},
        {"a QueryInfo child replaces the criteria", {},
         "<LogQueryInfo><QueryInfo ChannelId=\"9\"><BeginTime Year=\"2014\" /></QueryInfo></LogQueryInfo>", true,
         [](const LogQueryInfo& q) {
             // The nested BeginTime is read inside the QueryInfo child, and the criteria report
             // domain type 1111.
             EXPECT_EQ(q.getQueryInfo().getChannelId(), 9);
             EXPECT_EQ(q.getQueryInfo().getBeginTime().getYear(), 2014);
             EXPECT_EQ(q.getQueryInfo().getDomainType(), 1111);
         }},
    });

    // Seeds values that differ from every XML case, so a failed read can be seen to leave or
    // change them.
    const auto holds = [](OperateLogInfo& o) {
        o.setOperateType(1);
        o.setOperateInfo("before");
    };
    runReadCases<OperateLogInfo>({
        {"both present", holds, "<OperateLogInfo OperateType=\"5\" OperateInfo=\"x\" />", true,
         [](const OperateLogInfo& o) {
             EXPECT_EQ(o.getOperateType(), 5);
             EXPECT_EQ(o.getOperateInfo(), "x");
         }},
        {"no OperateType: message, false, nothing changed", holds, "<OperateLogInfo OperateInfo=\"x\" />", false,
         [](const OperateLogInfo& o) {
             // Without OperateType, the read returns false, prints the message and leaves both
             // seeded fields as they were.
             EXPECT_EQ(o.getOperateType(), 1);
             EXPECT_EQ(o.getOperateInfo(), "before");
         },
         "OperateLogInfoXml::parseDomainXmlNode get OperateType failed \n"},
        {"no OperateInfo: message, false, the new type kept", holds, "<OperateLogInfo OperateType=\"6\" />", false,
         [](const OperateLogInfo& o) {
             // OperateType is read before OperateInfo. When OperateInfo is missing, the read fails
             // after the type has already become 6, leaving a partial update.
             EXPECT_EQ(o.getOperateType(), 6);
             EXPECT_EQ(o.getOperateInfo(), "before");
         },
         "OperateLogInfoXml::parseDomainXmlNode get OperateInfo failed \n"},
    });
}

TEST(LogRecords, StrictListAndTypeTest)
{
    // Seeds one entry so the test shows whether a failed list read replaces the container's
    // contents.
    DomainVectorContainer<OperateLogInfo> list;
    list.domainList().resize(1);
    list.domainList()[0].setOperateInfo("kept");
    std::string printed;
    bool ok = virtualReadPrinted<OperateLogInfo>(
        "<OperateLogInfoList><OperateLogInfo OperateType=\"1\" OperateInfo=\"a\" />"
        "<OperateLogInfo OperateType=\"2\" /><OperateLogInfo OperateType=\"3\" OperateInfo=\"c\" />"
        "</OperateLogInfoList>",
        list, printed);
    // The second item lacks OperateInfo, so the list read fails with that message. The container
    // still holds its single "kept" entry, not the items parsed before the failure.
    EXPECT_FALSE(ok);
    EXPECT_EQ(printed, "OperateLogInfoXml::parseDomainXmlNode get OperateInfo failed \n");
    ASSERT_EQ(list.domainList().size(), 1u);
    EXPECT_EQ(list.domainList()[0].getOperateInfo(), "kept");

    LogInfo entry;
    Node node = newNode("LogInfo");
    // Writing a LogInfo with LogRequestParam as the type argument returns false and adds nothing
    // to the node.
    EXPECT_FALSE(virtualWrite<LogRequestParam>(entry, node));
    EXPECT_EQ(print(node), "<LogInfo />\n");

    DomainVectorContainer<LogInfo> entries;
    entries.domainList().resize(2);
    Node listNode = newNode("LogInfoList");
    // Two default entries are written as two LogInfo children of the list node and are found again
    // by that tag.
    ASSERT_TRUE(virtualWrite<LogInfo>(entries, listNode));
    std::vector<SafePointer<DomainXmlNode>> items;
    ASSERT_TRUE(listNode->getConfigNodes("LogInfo", items));
    EXPECT_EQ(items.size(), 2u);
}
