// Multicast and broadcast: AVStreamMulticastAddr, MulticastParam,
// BroadcastParam and MulticastInfo.

#include <gtest/gtest.h>

#include "AVStreamMulticastAddr.h"
#include "BroadcastParam.h"
#include "MulticastInfo.h"
#include "MulticastParam.h"
#include "NetworkTestSupport.h"

using namespace rt;

TEST(Multicast, EdgeCases)
{
    // Attributes that are absent reset the device id and channel instead of keeping "d" and 3. The
    // next case shows that this record stores a port of 70000 whole, unlike MulticastParam below.
    runReadCases<AVStreamMulticastAddr>({
        {"only the group address", [](AVStreamMulticastAddr& a) {
             a.setDeviceId("d");
             a.setChannelId(3);
         },
         "<AVStreamMulticastAddr MulticastIP=\"239.1.1.1\" />", true,
         [](const AVStreamMulticastAddr& a) {
             EXPECT_EQ(a.getDeviceId(), "");
             EXPECT_EQ(a.getChannelId(), 0);
             EXPECT_EQ(a.getMulticastIP(), "239.1.1.1");
             EXPECT_EQ(a.getMulticastPort(), 0);
         }},
        {"the port is a full int here", {}, "<AVStreamMulticastAddr MulticastPort=\"70000\" />", true,
         [](const AVStreamMulticastAddr& a) { EXPECT_EQ(a.getMulticastPort(), 70000); }},
    });
    // The same attribute name behaves differently in another record. "TRUE" reads as true here,
    // but "1" and an empty value both read false and override the true set beforehand.
    runReadCases<MulticastParam>({
        {"a 16-bit port; TRUE reads true", {},
         "<MulticastParam MulticastEnableFlag=\"TRUE\" MulticastPort=\"70000\" MulticastIPProtoVer=\"2\" />", true,
         [](const MulticastParam& m) {
             EXPECT_TRUE(m.getMulticastEnableFlag());
             // 70000 minus 65536 is 4464, so this port keeps only the low 16 bits of the value.
             EXPECT_EQ(m.getMulticastPort(), 4464);
             EXPECT_EQ(m.getMulticastIPProtoVer(), 2);
         }},
        {"1 reads false", [](MulticastParam& m) { m.setMulticastEnableFlag(true); },
         "<MulticastParam MulticastEnableFlag=\"1\" />", true,
         [](const MulticastParam& m) { EXPECT_FALSE(m.getMulticastEnableFlag()); }},
        {"an empty value reads false", [](MulticastParam& m) { m.setMulticastEnableFlag(true); },
         "<MulticastParam MulticastEnableFlag=\"\" />", true,
         [](const MulticastParam& m) { EXPECT_FALSE(m.getMulticastEnableFlag()); }},
    });
    // BroadcastPort wraps the same way: 65536 becomes 0. "False" reads false, and the interval and
    // ReserveValue2, absent from the element, reset to 0 rather than keeping 10 and 7.
    runReadCases<BroadcastParam>({
        {"65536 reads 0; False reads false; what is missing is reset",
         [](BroadcastParam& b) {
             b.setBroadcastEnableFlag(true);
             b.setBroadcastInterval(10);
             b.setReserveValue2(7);
         },
         "<BroadcastParam BroadcastEnableFlag=\"False\" BroadcastPort=\"65536\" ReserveValue3=\"4\" />", true,
         [](const BroadcastParam& b) {
             EXPECT_FALSE(b.getBroadcastEnableFlag());
             EXPECT_EQ(b.getBroadcastPort(), 0);
             EXPECT_EQ(b.getBroadcastInterval(), 0);
             EXPECT_EQ(b.getReserveValue2(), 0);
             EXPECT_EQ(b.getReserveValue3(), 4);
         }},
    });

    MulticastParam top;
    // 65535 is the largest value that fits in 16 bits, and it is written unchanged.
    top.setMulticastPort(65535);
    EXPECT_NE(written(top).find("MulticastPort=\"65535\""), std::string::npos);

    // Lists read every element child whatever its tag.
    DomainVectorContainer<MulticastParam> list;
    std::string printed;
    // The second child is tagged Other, yet it is read as a MulticastParam. Entries come out in
    // document order.
    ASSERT_TRUE(nt::readContainer("<MulticastParamList><MulticastParam MulticastPort=\"1\" />"
                                  "<Other MulticastHostIP=\"239.0.0.9\" /></MulticastParamList>",
                                  list, printed));
    ASSERT_EQ(list.domainList().size(), 2u);
    EXPECT_EQ(list.domainList()[0].getMulticastPort(), 1);
    EXPECT_EQ(list.domainList()[1].getMulticastHostIP(), "239.0.0.9");
    // The same container is reused, and an empty list element clears the two entries read above.
    ASSERT_TRUE(nt::readContainer("<MulticastParamList />", list, printed));
    EXPECT_TRUE(list.domainList().empty());

    // All thirteen values survive the round trip.
    MulticastInfo info;
    // Only some of the thirteen fields are set. Info2 is negative and Info13 is 65535, and reading
    // the written text back returns both, plus a text field from near the end, unchanged.
    info.setInfo1("a");
    info.setInfo2(-2);
    info.setInfo3("c");
    info.setInfo7("g");
    info.setInfo12("l");
    info.setInfo13(65535);
    nt::expectRoundTrip(info);
    MulticastInfo back;
    ASSERT_TRUE(readInto(written(info), back));
    EXPECT_EQ(back.getInfo2(), -2);
    EXPECT_EQ(back.getInfo12(), "l");
    EXPECT_EQ(back.getInfo13(), 65535);
}
