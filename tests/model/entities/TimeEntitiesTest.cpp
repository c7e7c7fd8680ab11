// Device time entities: EtLongDeviceTime, EtConfigureDeviceTimeReq,
// EtTimeZone, EtHeadDate and EtTimeStmap.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "EtConfigureDeviceTimeReq.h"
#include "EtHeadDate.h"
#include "EtLongDeviceTime.h"
#include "EtTimeStmap.h"
#include "RecordTestSupport.h"

using namespace rt;

namespace {
// One row of the table: a 64-bit millisecond time and the exact decimal text it must be written
// as.
struct TimeEntityWide
{
    std::int64_t value;
    const char* text;
};
// Millisecond times past the int32 range travel as their full decimal value.
const TimeEntityWide kTimeEntityWide[] = {
    {(std::int64_t{1} << 32) + 5, "4294967301"},
    {std::int64_t{1} << 31, "2147483648"},
    {1700000000123, "1700000000123"},
    {-1, "-1"},
    {INT32_MAX, "2147483647"},
    {INT32_MIN, "-2147483648"},
    {INT64_MAX, "9223372036854775807"},
};
} // namespace

TEST(TimeEntities, EdgeCases)
{
    // Each value is written, compared with its text, and then read into a fresh record. Values
    // such as 2^32 + 5 = 4294967301 and INT64_MAX show that neither the write nor the read cuts
    // the value to 32 bits.
    for (const TimeEntityWide& c : kTimeEntityWide) {
        SCOPED_TRACE(c.text);
        EtLongDeviceTime t;
        t.setTime(c.value);
        const std::string text = written(t);
        EXPECT_EQ(text, std::string("<EtLongDeviceTime Time=\"") + c.text + "\" />\n");
        EtLongDeviceTime back;
        ASSERT_TRUE(readInto(text, back));
        EXPECT_EQ(back.getTime(), c.value);
    }

    // Both halves are signed: Low32 = -1 is written as -1, not 4294967295, and High32 comes first.
    runWriteCases<EtConfigureDeviceTimeReq>({
        {"the high half first, each a signed int",
         [] {
             EtConfigureDeviceTimeReq r;
             r.setHigh32(1);
             r.setLow32(-1);
             return r;
         },
         "<EtConfigureDeviceTimeReq High32=\"1\" Low32=\"-1\" />\n"},
    });
    runReadCases<EtConfigureDeviceTimeReq>({
        {"read back unchanged", {}, "<ConfigureDeviceTimeReq High32=\"1\" Low32=\"-1\" />", true,
         [](const EtConfigureDeviceTimeReq& r) {
             EXPECT_EQ(r.getHigh32(), 1);
             EXPECT_EQ(r.getLow32(), -1);
         }},
    });
    // The record does not read TimeStamp, so the element counts as having no attribute and the
    // setup's 9 becomes 0.
    runReadCases<EtTimeStmap>({
        {"no attribute reads 0", [](EtTimeStmap& t) { t.setTimeStmap(9); }, "<TimeStmap TimeStamp=\"4\" />", true,
         [](const EtTimeStmap& t) { EXPECT_EQ(t.getTimeStmap(), 0); }},
    });
    runReadCases<EtHeadDate>({
        {"no attribute reads empty", [](EtHeadDate& d) { d.setHeadDate("2024-01-01"); }, "<HeadDate />", true,
         [](const EtHeadDate& d) { EXPECT_EQ(d.getHeadDate(), ""); }},
    });
    // An absent Time resets the setup's -7 to 0 instead of keeping it.
    runReadCases<EtLongDeviceTime>({
        {"no attribute reads 0", [](EtLongDeviceTime& t) { t.setTime(-7); }, "<LongDeviceTime />", true,
         [](const EtLongDeviceTime& t) { EXPECT_EQ(t.getTime(), 0); }},
    });
}
