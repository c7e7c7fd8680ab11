// Device and channel access records: ChannelAccessParam,
// VideoDeviceAccessParam and SearchDeviceInfoEx.

#include <gtest/gtest.h>

#include <string>

#include "ChannelAccessParam.h"
#include "RecordTestSupport.h"
#include "SearchDeviceInfoEx.h"
#include "VideoDeviceAccessParam.h"

using namespace rt;

// Checks XML writing and reading of three device access records. Write cases fix the attribute
// names of each record: ChannelAccessParam uses UserId, Passwd and DeviceId, while
// VideoDeviceAccessParam uses UserID, Password and DeviceID. Read cases confirm that each record
// ignores the other's spelling and that port values keep only their low 16 bits. The last part
// drives each SearchDeviceInfoEx text field through member pointers to check its length limit, its
// refusal of null and what a read does to it.
TEST(AccessRecords, EdgeCases)
{
    // A default record writes every attribute: strings empty, numbers 0 and the flag false.
    runWriteCases<VideoDeviceAccessParam>({
        {"default: version 0, mapping off", [] { return VideoDeviceAccessParam(); },
         "<VideoDeviceAccessParam DeviceID=\"\" DeviceName=\"\" DeviceType=\"0\" DeviceIP=\"\" DevicePort=\"0\" "
         "IPProtoVer=\"0\" UserID=\"\" Password=\"\" RouterMappingEnableFlag=\"false\" RouterAddr=\"\" "
         "RouterMappingControlPort=\"0\" RouterMappingTCPAVPort=\"0\" RouterMappingRTSPPort=\"0\" "
         "RouterMappingRTPPort=\"0\" RouterMappingRTCPPort=\"0\" />\n"},
    });
    runWriteCases<ChannelAccessParam>({
        {"the names as they travel here",
         [] {
             ChannelAccessParam r;
             r.setChannelId(2);
             r.setPort(65535);
             r.setUserId("admin");
             r.setPasswd("pw");
             r.setDeviceId("d");
             return r;
         },
         "<ChannelAccessParam ChannelId=\"2\" LocalChannelName=\"\" HostIp=\"\" Port=\"65535\" RemoteChannelId=\"0\" "
         "Protocol=\"0\" UserId=\"admin\" Passwd=\"pw\" DeviceId=\"d\" DeviceType=\"0\" MACAddress=\"\" />\n"},
    });
    // Each text field is written only up to its terminator, with no padding to its capacity.
    runWriteCases<SearchDeviceInfoEx>({
        {"texts up to their terminators",
         [] {
             SearchDeviceInfoEx r;
             r.setMACAddress("00:11:22:33:44:55");
             r.setDeviceIP("10.0.0.5");
             r.setDevicePort(30001);
             r.setRouteNetWorkCardName("eth0");
             return r;
         },
         "<SearchDeviceInfoEx MACAddress=\"00:11:22:33:44:55\" DeviceId=\"\" DeviceName=\"\" DeviceIP=\"10.0.0.5\" "
         "DevicePort=\"30001\" CameraNum=\"0\" ProtocolType=\"0\" DeviceType=\"0\" RouteNetWorkCardName=\"eth0\" />\n"},
    });

    // Ports keep their low 16 bits: 70000 is 4464, -1 is 65535 and written so.
    runReadCases<ChannelAccessParam>({
        {"port 70000", {}, "<ChannelAccessParam Port=\"70000\" />", true,
         [](const ChannelAccessParam& r) { EXPECT_EQ(r.getPort(), 4464); }},
        {"another record's names are not read", [](ChannelAccessParam& r) { r.setUserId("u"); },
         "<ChannelAccessParam UserID=\"x\" Password=\"y\" DeviceID=\"z\" />", true,
         [](const ChannelAccessParam& r) {
             // None of the attributes are in this record's own spelling, so every text field reads
             // as empty, replacing the prepared "u".
             EXPECT_EQ(r.getUserId(), "");
             EXPECT_EQ(r.getPasswd(), "");
             EXPECT_EQ(r.getDeviceId(), "");
         }},
    });
    runReadCases<VideoDeviceAccessParam>({
        {"five mapping ports and the device port", {},
         "<VideoDeviceAccessParam DevicePort=\"-1\" RouterMappingControlPort=\"70000\" "
         "RouterMappingTCPAVPort=\"65536\" RouterMappingRTSPPort=\"554\" RouterMappingRTPPort=\"-1\" "
         "RouterMappingRTCPPort=\"131071\" RouterMappingEnableFlag=\"True\" />",
         true,
         [](const VideoDeviceAccessParam& r) {
             // Beyond the cases above, 65536 becomes 0 and 131071 becomes 65535. The flag text
             // "True" reads as true.
             EXPECT_EQ(r.getDevicePort(), 65535);
             EXPECT_EQ(r.getRouterMappingControlPort(), 4464);
             EXPECT_EQ(r.getRouterMappingTCPAVPort(), 0);
             EXPECT_EQ(r.getRouterMappingRTSPPort(), 554);
             EXPECT_EQ(r.getRouterMappingRTPPort(), 65535);
             EXPECT_EQ(r.getRouterMappingRTCPPort(), 65535);
             EXPECT_TRUE(r.getRouterMappingEnableFlag());
             EXPECT_NE(written(r).find("DevicePort=\"65535\""), std::string::npos);
         }},
        {"another record's names are not read", {},
         "<VideoDeviceAccessParam UserId=\"x\" Passwd=\"y\" DeviceId=\"z\" />", true,
         [](const VideoDeviceAccessParam& r) {
             EXPECT_EQ(r.getUserID(), "");
             EXPECT_EQ(r.getPassword(), "");
             EXPECT_EQ(r.getDeviceID(), "");
         }},
    });

    // The text setters: the longest text each field takes, one more refused,
    // a null text refused; the field keeps its value on refusal.
    struct TextField
    {
        const char* name;
        std::size_t limit;
        bool (SearchDeviceInfoEx::*set)(const char*);
        const char* (SearchDeviceInfoEx::*get)() const noexcept;
    };
    // limit is the longest text each setter accepts, counted without the terminator.
    const TextField fields[] = {
        {"MACAddress", 20, &SearchDeviceInfoEx::setMACAddress, &SearchDeviceInfoEx::getMACAddress},
        {"DeviceId", 128, &SearchDeviceInfoEx::setDeviceId, &SearchDeviceInfoEx::getDeviceId},
        {"DeviceName", 32, &SearchDeviceInfoEx::setDeviceName, &SearchDeviceInfoEx::getDeviceName},
        {"DeviceIP", 48, &SearchDeviceInfoEx::setDeviceIP, &SearchDeviceInfoEx::getDeviceIP},
        {"RouteNetWorkCardName", 32, &SearchDeviceInfoEx::setRouteNetWorkCardName,
         &SearchDeviceInfoEx::getRouteNetWorkCardName},
    };
    for (const TextField& f : fields) {
        SCOPED_TRACE(f.name);
        SearchDeviceInfoEx r;
        const std::string longest(f.limit, 'x');
        // A text of exactly limit characters is taken. One more character, or a null pointer,
        // makes the setter return false and leaves the stored text.
        EXPECT_TRUE((r.*f.set)(longest.c_str()));
        EXPECT_EQ((r.*f.get)(), longest);
        EXPECT_FALSE((r.*f.set)((longest + "y").c_str()));
        EXPECT_EQ((r.*f.get)(), longest);
        EXPECT_FALSE((r.*f.set)(nullptr));
        EXPECT_EQ((r.*f.get)(), longest);

        // Read: an over-long text keeps the field, a missing one empties it.
        SearchDeviceInfoEx copy(r);
        // The copy keeps the stored text and the type id of 5018.
        EXPECT_EQ(copy.getDomainType(), 5018);
        EXPECT_EQ((copy.*f.get)(), longest);
        // readInto still returns true with the over-long value, and only that field keeps its old
        // text.
        EXPECT_TRUE(readInto("<SearchDeviceInfoEx " + std::string(f.name) + "=\"" + longest + "y\" />", copy));
        EXPECT_EQ((copy.*f.get)(), longest);
        EXPECT_TRUE(readInto("<SearchDeviceInfoEx />", copy));
        EXPECT_STREQ((copy.*f.get)(), "");
    }
}
