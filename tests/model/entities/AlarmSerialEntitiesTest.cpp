// Alarm and serial port entities: EtAlarmOut, EtAlarmOutId, EtAlarmStop,
// EtAlarmResp, EtAlarmInfoExRecordSet, EtAlarmLogCollect, EtComId,
// EtCOMOpenReq, EtCOMCloseReq, EtRS485Data, EtRS485ChannelReq and
// EtRS485ChannelClose.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "DomainFactory.h"
#include "DomainVectorContainer.h"
#include "EtAlarmLogCollect.h"
#include "EtAlarmResp.h"
#include "EtCOMOpenReq.h"
#include "EtRS485ChannelReq.h"
#include "RecordTestSupport.h"

using namespace rt;

namespace {
// A narrow number read from a text: what the field keeps.
struct AlarmSerialNarrow
{
    // The number text placed in both the Port and the OpenMode attribute.
    const char* text;
    // The port is 16 bits wide and keeps the low 16 bits of the number.
    std::uint16_t port;
    // The open mode is 8 bits wide and keeps the low 8 bits.
    std::uint8_t openMode;
};
// Worked rows: 70000 - 65536 = 4464 for the port, and 70000 - 273 * 256 = 112 for the mode. 256
// fits the port but is 0 as a mode, and -1 becomes the largest value of each width.
const AlarmSerialNarrow kAlarmSerialNarrow[] = {
    {"65535", 65535, 255}, {"65536", 0, 0}, {"70000", 4464, 112}, {"256", 256, 0}, {"-1", 65535, 255},
};

// Only the id and the name are set. The other device fields stay at their defaults and print as 0
// below.
RS485Device alarmSerialDevice(int comId, const char* name)
{
    RS485Device d;
    d.setComId(comId);
    d.setComName(name);
    return d;
}
} // namespace

TEST(AlarmSerialEntities, EdgeCases)
{
    for (const AlarmSerialNarrow& c : kAlarmSerialNarrow) {
        SCOPED_TRACE(c.text);
        EtAlarmResp resp;
        // Each text is read into both records, so one row checks both widths.
        ASSERT_TRUE(readInto(std::string("<AlarmResp Port=\"") + c.text + "\" />", resp));
        EXPECT_EQ(resp.getPort(), c.port);
        EtCOMOpenReq open;
        ASSERT_TRUE(readInto(std::string("<COMOpenReq OpenMode=\"") + c.text + "\" />", open));
        EXPECT_EQ(open.getOpenMode(), c.openMode);
    }
    // The port 65535 prints unchanged, so writing neither narrows it nor treats it as signed.
    runWriteCases<EtAlarmResp>({
        {"the largest port",
         [] {
             EtAlarmResp r;
             r.setSequenceId(-3);
             r.setIP("10.0.0.1");
             r.setPort(65535);
             return r;
         },
         "<EtAlarmResp SequenceId=\"-3\" IP=\"10.0.0.1\" Port=\"65535\" />\n"},
    });
    // The mode 255 prints as a number, with ComId and ComType at their default 0.
    runWriteCases<EtCOMOpenReq>({
        {"the largest open mode",
         [] {
             EtCOMOpenReq r;
             r.setOpenMode(255);
             return r;
         },
         "<EtCOMOpenReq ComId=\"0\" ComType=\"0\" OpenMode=\"255\" />\n"},
    });

    // The alarm log collection: the path, then the query as its one child.
    {
        // rfind at position 0 tests only the prefix: the path attribute, then the query child. The
        // query's many attributes are not spelled out.
        const std::string text = written(EtAlarmLogCollect());
        EXPECT_EQ(text.rfind("<EtAlarmLogCollect AlarmLogPath=\"\">\n\t<AlarmInfoExQueryParam DeviceId=\"\" ", 0), 0u)
            << text;
        // Parsing the text back and counting children confirms that the query is the only child.
        Node node = element(text);
        std::vector<Node> children;
        ASSERT_TRUE(node->getChildNodes(children));
        EXPECT_EQ(children.size(), 1u);
    }
    // held sets two query fields, so the read cases can tell a kept query from a replaced one.
    const auto held = [](EtAlarmLogCollect& c) {
        AlarmInfoExQueryParam q;
        q.setSourceName("held");
        q.setMajorType(4);
        c.setAlarmInfoExQueryParam(q);
    };
    runReadCases<EtAlarmLogCollect>({
        {"no query child keeps the query", held, "<AlarmLogCollect AlarmLogPath=\"/mnt/a\" />", true,
         [](const EtAlarmLogCollect& c) {
             // The path is read from the attribute, while the held query is kept whole.
             EXPECT_EQ(c.getAlarmLogPath(), "/mnt/a");
             EXPECT_EQ(c.getAlarmInfoExQueryParam().getSourceName(), "held");
             EXPECT_EQ(c.getAlarmInfoExQueryParam().getMajorType(), 4);
         }},
        {"a query child replaces it", held,
         "<AlarmLogCollect><AlarmInfoExQueryParam MinorType=\"6\" /></AlarmLogCollect>", true,
         [](const EtAlarmLogCollect& c) {
             // A missing path reads as empty. The query child replaces the whole held query:
             // SourceName goes back to empty and MinorType 6 is read.
             EXPECT_EQ(c.getAlarmLogPath(), "");
             EXPECT_EQ(c.getAlarmInfoExQueryParam().getSourceName(), "");
             EXPECT_EQ(c.getAlarmInfoExQueryParam().getMinorType(), 6);
         }},
    });

    // Without a device child the prepared COM2 device stays, while the channel id is read from its
    // attribute.
    runReadCases<EtRS485ChannelReq>({
        {"no device child keeps the device, the channel is read",
         [](EtRS485ChannelReq& r) { r.setRS485Device(alarmSerialDevice(2, "COM2")); },
         "<RS485ChannelReq DataChannelId=\"5\" />", true,
         [](const EtRS485ChannelReq& r) {
             EXPECT_EQ(r.getRS485Device().getComName(), "COM2");
             EXPECT_EQ(r.getDataChannelId(), 5);
         }},
    });

    // A list of two channel requests: items named after the class, each with
    // its own device child.
    {
        std::vector<EtRS485ChannelReq> two(2);
        two[0].setRS485Device(alarmSerialDevice(1, "a"));
        two[0].setDataChannelId(10);
        two[1].setRS485Device(alarmSerialDevice(2, "b"));
        two[1].setDataChannelId(20);
        const std::string device1 =
            "<RS485Device ComId=\"1\" ComName=\"a\" BaudRate=\"0\" DataBits=\"0\" StopBits=\"0\" Parity=\"0\" "
            "FlowControl=\"0\" />";
        const std::string device2 =
            "<RS485Device ComId=\"2\" ComName=\"b\" BaudRate=\"0\" DataBits=\"0\" StopBits=\"0\" Parity=\"0\" "
            "FlowControl=\"0\" />";
        // writtenList prints each item under the class name EtRS485ChannelReq. Each item holds its
        // own device child, with the unset fields printed as 0.
        EXPECT_EQ(writtenList(two, "RS485ChannelReqList"),
                  "<RS485ChannelReqList>\n"
                  "\t<EtRS485ChannelReq DataChannelId=\"10\">\n\t\t" + device1 + "\n\t</EtRS485ChannelReq>\n"
                  "\t<EtRS485ChannelReq DataChannelId=\"20\">\n\t\t" + device2 + "\n\t</EtRS485ChannelReq>\n"
                  "</RS485ChannelReqList>\n");
    }

    // "AlarmOutId" decodes into the entity, never into the alarm area's record.
    std::unique_ptr<BaseDomain> byName(DomainFactory::createDomain("AlarmOutId"));
    ASSERT_NE(byName, nullptr);
    // The bare name gives a record with type id 1106.
    EXPECT_EQ(byName->getDomainType(), 1106);
    std::unique_ptr<BaseDomain> listByName(DomainFactory::createDomain("AlarmOutIdList"));
    ASSERT_NE(listByName, nullptr);
    // The list name gives a container whose element type id is also 1106.
    EXPECT_EQ(static_cast<DomainContainer&>(*listByName).getElementDomainType(), 1106);
}
